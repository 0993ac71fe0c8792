// The parts of a grid's level line, "Niveau : 8 / 10 {Oscar Sibylle}", as the exports show them.
#pragma once

#include <QString>

namespace grid {

// The pen name between the braces; empty when there is none, or when the braces still hold
// the word the editor's starting text puts there.
QString penNameOf(const QString& levelLine);
// "8/10"; empty when the line gives no level.
QString levelOf(const QString& levelLine);
// "Niveau 8/10 — Oscar Sibylle": what the line gives of the two, the whole line when neither.
QString levelHeading(const QString& levelLine);

}  // namespace grid
