// Every text the user sees, in one place.
#pragma once

#include <QString>
#include <QStringList>

namespace texts {

// Besides naming the program, this heads the boxes for a failed save, print or export.
inline QString applicationTitle() { return QStringLiteral("Cruciverbe"); }
inline QString windowCaption() { return QStringLiteral(" "); }

// Controls
inline QString horizontales() { return QStringLiteral("Horizontales"); }
inline QString verticales() { return QStringLiteral("Verticales"); }
inline QString definitions() { return QStringLiteral("DEFINITIONS"); }
// The leading spaces belong to the caption, as in the captions below; trimming them moves the word
// on its button.
inline QString saveCaption() { return QStringLiteral("           Enregistrer"); }
inline QString createCaption() { return QStringLiteral("       Créer "); }
inline QString checkCaption() { return QStringLiteral("           Contrôler"); }
inline QString resumeCaption() { return QStringLiteral("      Grille en cours"); }
inline QString helpCaption() { return QStringLiteral("Aide"); }
inline QString quitCaption() { return QStringLiteral("Quitter"); }
// All fourteen column letters are one string, so their places depend on the spaces inside it: two
// between neighbours, but three between J and K. Evening them out shifts the letters.
inline QString columnLetters() { return QStringLiteral(" A  B  C  D  E  F  G  H  I  J   K  L  M  N"); }
inline QString gridShown() { return QStringLiteral("Grille affichée"); }
inline QString levelTitle() { return QStringLiteral("Difficulté , Auteur"); }
inline QString newGridCaption() { return QStringLiteral("Nouvelle Grille "); }
inline QString fullGridCaption() { return QStringLiteral("G.complète"); }
// A wildcard for matching file names, not a sentence: it must keep the extension that new grids
// are given.
inline QString gridPattern() { return QStringLiteral("*.grd"); }

// Menus
inline QString menuFile() { return QStringLiteral("Fichier"); }
// In Qt menu texts the ampersand is not shown; it makes the next letter the keyboard mnemonic,
// here Q.
inline QString menuQuit() { return QStringLiteral("&Quitter"); }
inline QString menuEdit() { return QStringLiteral("Edition"); }
inline QString menuCheck() { return QStringLiteral("&Controler"); }
inline QString menuSave() { return QStringLiteral("&Enregistrer"); }
// The mnemonic is r, because "&Controler" already uses C; two entries of one menu with the same
// letter would make the key ambiguous.
inline QString menuCreate() { return QStringLiteral("C&réer"); }
inline QString menuResume() { return QStringLiteral("&Grille en Cours"); }
inline QString menuHelp() { return QStringLiteral("   ?"); }
inline QString menuHelpContents() { return QStringLiteral("Sommaire de l'aide"); }
inline QString menuAbout() { return QStringLiteral("A propos"); }

// Start-up, cover, help
inline QString startupError() { return QStringLiteral(" Erreur ,le répertoire 'Grilles' a été déplacé."); }
inline QString startupErrorTitle() { return QStringLiteral("Erreur"); }
inline QString coverHint() { return QStringLiteral(" Choississez une grille dans la liste avec un Double Click"); }
inline QString coverHintTitle() { return QStringLiteral("Info"); }
// This is the name of a file, so rewording it is not a matter of language alone: the file has to
// bear the same name.
inline QString helpFileName() { return QStringLiteral("Grille.hlp"); }
inline QString helpWindowTitle() { return QStringLiteral("Aide de Cruciverbe"); }
inline QString helpMissing(const QString& path)
{
    // The path stands on a line of its own, however long it is. A single arg() call fills it in,
    // so a "%1" that happens to be in the path is not replaced again.
    return QStringLiteral("Le fichier d'aide est introuvable ou illisible :\n%1\n\n"
                          "Réinstallez le programme pour le retrouver.").arg(path);
}

// Opening a grid
inline QString openFileError() { return QStringLiteral("Erreur,Vérifiez si vos fichiers 'Grille().grd' n'ont pas été modifiés ou déplacés. "); }
inline QString fileNameNotUtf8()
{
    // The message speaks of "cette grille" without quoting its name, since a name that does not
    // decode as UTF-8 could not be shown faithfully.
    return QStringLiteral("Cette grille ne peut pas être ouverte\u00a0: son nom n'est pas écrit en UTF-8, le codage "
                          "des noms de fichiers de ce système (il vient sans doute d'un ancien disque ou d'une "
                          "archive). Renommez le fichier, puis choisissez-le de nouveau.");
}
inline QString openFileErrorTitle() { return QStringLiteral("ErreurFile"); }
// Shown when a grid file cannot be read whole, by the file list's opening, by openGridAt and by
// the reload that resume makes.
inline QString loadError() { return QStringLiteral(" Erreur d'affichage, vérifier votre grille.(Grille(n).grd).! ,."); }
inline QString loadErrorTitle() { return QStringLiteral("ErreurCd5"); }
inline QString solveError() { return QStringLiteral(" Erreur, Vérifiez que le fichier Grille().grd' n'a pas été déplacé ou modifié."); }
inline QString solveErrorTitle() { return QStringLiteral("ErreurCd2"); }

// Opening a grid named from outside the file list (the command line), ipuz grids
inline QString openGridTitle() { return QStringLiteral("Ouvrir une grille"); }
inline QString ipuzDamaged(const QString& name)
{
    // Also the closing answer of refusal() in open_path.cpp, so it has to suit a file about which
    // nothing more precise is known.
    return QStringLiteral("Le fichier «\u00A0%1\u00A0» n'est pas une grille ipuz lisible\u00A0: il est abîmé ou incomplet.").arg(name);
}
inline QString ipuzNotCrossword(const QString& name)
{
    return QStringLiteral("Le fichier «\u00A0%1\u00A0» n'est pas une grille de mots croisés.").arg(name);
}
inline QString ipuzWrongSize(const QString& name)
{
    // The size is written out in the sentence and not taken from the grid's shape; a change of the
    // accepted size must be made here by hand.
    return QStringLiteral("La grille «\u00A0%1\u00A0» n'a pas 14\u00A0lignes de 14\u00A0cases\u00A0: "
                          "Cruciverbe ne lit que les grilles de 14\u00A0×\u00A014.").arg(name);
}
inline QString ipuzNoSolution(const QString& name)
{
    // The reason is given with the refusal: checking compares letters with the solution, so a grid
    // with gaps in it could not be checked.
    return QStringLiteral("La grille «\u00A0%1\u00A0» ne donne pas toute sa solution\u00A0: "
                          "sans elle, Cruciverbe ne pourrait pas la contrôler.").arg(name);
}
inline QString ipuzUnsupported(const QString& name)
{
    // Cells are shown with one letter each, so a grid whose cells need more is refused rather than
    // cut short.
    return QStringLiteral("La grille «\u00A0%1\u00A0» a des cases qui ne tiennent pas en une lettre\u00A0: "
                          "Cruciverbe ne sait pas les montrer.").arg(name);
}

// The command line
inline QString commandLineDescription() { return QStringLiteral("Résoudre et créer des grilles de mots croisés de 14\u00A0×\u00A014."); }
inline QString commandLineFileName() { return QStringLiteral("FICHIER"); }
inline QString commandLineFile() { return QStringLiteral("La grille à ouvrir («\u00A0.grd\u00A0» ou «\u00A0.ipuz\u00A0»)."); }
inline QString commandLineHelp() { return QStringLiteral("Affiche cette aide et s'arrête."); }
inline QString commandLineVersion() { return QStringLiteral("Affiche la version et s'arrête."); }
// Returned with its %1 still in place: the caller has to fill in the program's name with arg().
inline QString commandLineUsage() { return QStringLiteral("Utilisation\u00A0: %1 [options] [FICHIER]"); }
inline QString commandLineOptions() { return QStringLiteral("Options\u00A0:"); }
inline QString commandLineArguments() { return QStringLiteral("Arguments\u00A0:"); }
// `count` is the number of files given, not the number in excess: three files give "3 fichiers
// donnés".
inline QString commandLineTooMany(int count) { return QStringLiteral("Une seule grille à la fois\u00A0: %1 fichiers donnés.").arg(count); }
inline QString commandLineUnknown(const QString& option) { return QStringLiteral("Option inconnue\u00A0: %1").arg(option); }

// What a screen reader says for the controls
inline QString cellEmpty(int row, const QString& column) { return QStringLiteral("Ligne %1, colonne %2, vide").arg(row).arg(column); }
inline QString cellLetter(int row, const QString& column, const QString& letter)
{
    // The first arg() uses up %1, the second fills %2 and %3 together. Row 3, column "C" and
    // letter "E" read "Ligne 3, colonne C, lettre E".
    return QStringLiteral("Ligne %1, colonne %2, lettre %3").arg(row).arg(column, letter);
}
// A black cell has its own sentence, so that the "$" standing for it in the grid's texts is not
// read out as a letter.
inline QString cellBlack(int row, const QString& column) { return QStringLiteral("Ligne %1, colonne %2, case noire").arg(row).arg(column); }
inline QString nameAcross() { return QStringLiteral("Définitions horizontales"); }
inline QString nameDown() { return QStringLiteral("Définitions verticales"); }
inline QString nameFiles() { return QStringLiteral("Fichiers"); }
inline QString nameDirectories() { return QStringLiteral("Répertoires"); }
inline QString nameDrives() { return QStringLiteral("Lecteurs"); }
inline QString nameEditor() { return QStringLiteral("Définitions de la grille créée"); }
inline QString nameSolvingGrid() { return QStringLiteral("Grille à résoudre"); }
inline QString nameCreationGrid() { return QStringLiteral("Grille à créer"); }
inline QString nameCover() { return QStringLiteral("Couverture de Cruciverbe"); }
inline QString nameDirectionChange() { return QStringLiteral("Changer le sens de déplacement"); }
// This name and the next two tell the direction in force, where nameDirectionChange tells what the
// control does. "Aucun" is a third state, not a missing value.
inline QString nameHorizontal() { return QStringLiteral("Sens de déplacement\u00A0: horizontal"); }
inline QString nameVertical() { return QStringLiteral("Sens de déplacement\u00A0: vertical"); }
inline QString nameStill() { return QStringLiteral("Sens de déplacement\u00A0: aucun"); }
inline QString nameHorizontalPicture() { return QStringLiteral("Déplacement horizontal"); }
inline QString nameVerticalPicture() { return QStringLiteral("Déplacement vertical"); }

// Checking
inline QString checkNotFull() { return QStringLiteral(" Le Contrôle ,( Pour des raisons évidentes ) ne peut avoir lieu que lorsque la grille est remplie"); }
inline QString checkNotFullTitle() { return QStringLiteral("Contrôle"); }
// One form serves one error or several, as in "3 Erreur(s)". A count of zero would read "0
// Erreur(s)"; checkBravo is the sentence for that case.
inline QString checkErrors(int count) { return QString::number(count) + QStringLiteral(" Erreur(s)"); }
inline QString checkBravo() { return QStringLiteral("Bravo, Aucune Erreur."); }
// The number is appended to the text as plain digits, without the thousands separators of a
// locale.
inline QString checkFailed(int number) { return QStringLiteral(" Erreur de controle.") + QString::number(number); }
inline QString checkFailedTitle() { return QStringLiteral("ErreurCont"); }

// Saving and resuming
inline QString saveQuestion() { return QStringLiteral(" Attention ,Cette fonction Enregistre la grille en cours et supprime l'ancien enregistrement. Continuer ? ."); }
// Heads both the question and the refusal of a path that "Memots" cannot hold, as the refusal
// comes in the question's place.
inline QString saveQuestionTitle() { return QStringLiteral("Enregistrement"); }
inline QString saveWhat() { return QStringLiteral(" Enregistrer Quoi ? "); }
inline QString saveWhatTitle() { return QStringLiteral("Enregistrer"); }
// save passes the result of grid::errorNumber here, not the enum's own value; a number 61 would
// read "Erreur N°61".
inline QString saveFailed(int number) { return QStringLiteral("Erreur N°") + QString::number(number); }
inline QString savePathRefused()
{
    // Shown before save asks its question, so the previous progress is still there when the user
    // reads this. The advice ends with opening the grid again because the session keeps the old
    // path until then.
    return QStringLiteral("Cette grille ne peut pas être enregistrée\u00a0: le nom de son dossier ou de son fichier "
                          "contient un caractère que «\u00a0Memots\u00a0» ne sait pas garder (une lettre étrangère "
                          "aux langues d'Europe occidentale comme «\u00a0Ł\u00a0», un emoji, un retour à la ligne). "
                          "Déplacez la grille dans un dossier au nom plus simple ou renommez-la, puis ouvrez-la de "
                          "nouveau.");
}
inline QString resumeFailed() { return QStringLiteral(" Erreur  ,Il n'y a pas de grille enregistrée, ou elle a été déplacée."); }
// The error number goes into the title because resumeFailed has the same wording for each cause;
// without it two failures could not be told apart.
inline QString resumeFailedTitle(int number) { return QStringLiteral("Grille en cours") + QString::number(number); }

// Creating
inline QString createPrompt() { return QStringLiteral("Veuillez rentrer un Nom  de grille INEXISTANT avec l'extension (.grd) , (par exemple : Grille52.grd)"); }
inline QString createPromptTitle() { return QStringLiteral("Nouvelle Grille"); }
// The same example appears in the prompt and in createNameInvalid; change the three together so
// that the advice matches the proposed name.
inline QString createProposedName() { return QStringLiteral("Grille52.grd"); }
// The "$" explained here is the very text a black cell holds in the grid and in a kept draft, so
// the sign cannot be changed in this sentence alone.
inline QString createInstructions() { return QStringLiteral(" Remplissez COMPLETEMENT la grille ,TOUTES les définitions , le NIVEAU en fin de texte , suivi de  ENREGISTRER . (Le signe ($) affichera les cases noires.) En cas de difficulté ,voyez l'aide."); }
inline QString createInstructionsTitle() { return QStringLiteral("Créer"); }
inline QString createNameExists(const QString& name)
{
    // For a name that is valid but taken. It asks for another name and offers no replacement, so
    // an existing grid is not put at risk by a quick answer.
    return QStringLiteral("La grille « %1 » existe déjà dans ce répertoire.\nChoisissez un autre nom.").arg(name);
}
inline QString createNameInvalid(const QString& name)
{
    // For a name that cannot be a file name at all. "/" is singled out because it separates
    // directories and so cannot be part of a name.
    return QStringLiteral("« %1 » n'est pas un nom de fichier valable.\n"
                          "Donnez un nom simple, sans « / », par exemple : Grille52.grd").arg(name);
}
inline QString createNameErrorTitle() { return QStringLiteral("Nom de grille"); }

// Printing and export
inline QString menuPrint() { return QStringLiteral("&Imprimer…"); }
inline QString menuExportPdf() { return QStringLiteral("Exporter en &PDF…"); }
inline QString menuExportIpuz() { return QStringLiteral("Exporter en i&puz…"); }
inline QString printTitle() { return QStringLiteral("Imprimer la grille"); }
inline QString exportPdfTitle() { return QStringLiteral("Exporter la grille en PDF"); }
inline QString exportIpuzTitle() { return QStringLiteral("Exporter la grille en ipuz"); }
inline QString printWithLetters() { return QStringLiteral("Imprimer aussi mes lettres"); }
inline QString printWithSolution() { return QStringLiteral("Ajouter la solution (deuxième page)"); }
inline QString printOptionsIntro() { return QStringLiteral("Que faut-il mettre sur la page ?"); }
// Qt's file dialogs take the pattern from the parentheses and show the words before them, so
// "(*.pdf)" has to keep this form.
inline QString pdfFilter() { return QStringLiteral("Documents PDF (*.pdf)"); }
inline QString ipuzFilter() { return QStringLiteral("Grilles ipuz (*.ipuz)"); }
// An export that could not be written: what went wrong, where, and its number.
inline QString exportFailed(const QString& path, const QString& reason, int number)
{
    // The three values go in by one arg() call, which replaces them in a single pass: a folder
    // named "%2" is shown as it is and does not swallow the reason. That form takes strings, hence
    // QString::number for the error number.
    return QStringLiteral("Le fichier n'a pas pu être écrit\u00A0:\n«\u00A0%1\u00A0»\n%2\nChoisissez un autre dossier. (Erreur N°%3)")
        .arg(path, reason, QString::number(number));
}
// This and the four texts after it are the reasons that reasonOf in export_grid.cpp picks from;
// each is a whole sentence because exportFailed sets it on its own line.
inline QString exportDenied() { return QStringLiteral("Vous n'avez pas le droit d'écrire dans ce dossier."); }
inline QString exportDiskFull() { return QStringLiteral("Le disque est plein."); }
inline QString exportNoFolder() { return QStringLiteral("Ce dossier n'existe pas."); }
inline QString exportFolderNamed() { return QStringLiteral("Un dossier porte déjà ce nom."); }
// The reason given for each error without a sentence of its own, so it must stay general.
inline QString exportWriteError() { return QStringLiteral("L'écriture sur le disque a échoué."); }
inline QString printFailed()
{
    // No cause or number is given: the printing function reports only whether it succeeded.
    return QStringLiteral("L'impression n'a pas pu commencer.\nVérifiez que l'imprimante est prête, puis recommencez.");
}

// The author's desk beside the creation grid: suggestions, possible letters, Remplir, Vérifier la grille
inline QString deskSuggestions() { return QStringLiteral("Suggestions"); }
// `number` is `count` written with its thousands apart: "1 234".
inline QString deskWordCount(int count, const QString& number)
{
    // `count` chooses the form and `number` is what is shown. 0 gives "aucun mot", 1 gives "1
    // mot", and 1234 with "1 234" gives "1 234 mots"; in the first two cases `number` is ignored.
    if (count == 0)
        return QStringLiteral("aucun mot");
    return count == 1 ? QStringLiteral("1 mot") : QStringLiteral("%1 mots").arg(number);
}
inline QString deskNoSlot() { return QStringLiteral("pas de mot ici"); }
inline QString deskPickCell() { return QStringLiteral("Cliquez sur une case de la grille."); }
inline QString deskFeasible(const QString& cell, const QString& letters)
{
    // Meant for at least one letter: with an empty `letters` the sentence would stop after the
    // colon, and deskNoFeasible is the wording for that case.
    return QStringLiteral("Lettres possibles en %1 : %2").arg(cell, letters);
}
inline QString deskNoFeasible(const QString& cell)
{
    return QStringLiteral("Aucune lettre ne convient en %1 : un mot qui la traverse est impossible.").arg(cell);
}
inline QString deskBlackCell(const QString& cell) { return QStringLiteral("La case en %1 est noire.").arg(cell); }
inline QString deskFill() { return QStringLiteral("Remplir"); }
inline QString deskCancelFill() { return QStringLiteral("Annuler"); }
inline QString deskFilling() { return QStringLiteral("Remplissage en cours…"); }
// %v and %m are the marks of a QProgressBar format, its current value and its maximum. The bar
// replaces them, not arg(): at 12 of 40 it shows "12 mots sur 40".
inline QString deskFillProgress() { return QStringLiteral("%v mots sur %m"); }
inline QString deskFilled(int cells)
{
    // Zero is a success with nothing to do, so it gets its own sentence instead of "0 cases
    // complétées".
    if (cells == 0)
        return QStringLiteral("Rien à remplir : chaque case blanche a déjà sa lettre.");
    // Singular and plural are whole sentences, because noun and participle both change: "1 case
    // complétée", "5 cases complétées".
    return cells == 1 ? QStringLiteral("Grille remplie : 1 case complétée.")
                      : QStringLiteral("Grille remplie : %1 cases complétées.").arg(cells);
}
inline QString deskFillDropped()
{
    // Says plainly that nothing was written, so that the author does not look for a half-filled
    // grid.
    return QStringLiteral("La grille a changé pendant le remplissage : rien n'a été écrit.");
}
inline QString deskBlockingSlot(const QString& place) { return QStringLiteral("Le mot qui bloque : %1.").arg(place); }
inline QString deskRareForms() { return QStringLiteral("Autoriser les formes rares"); }
// How demanding Remplir is, the most demanding first; the refill that changes the words.
inline QStringList deskDemands()
{
    // The entry's position gives the degree: 0 is the narrowest vocabulary and 2 accepts all the
    // words. Reordering the list would change what each position means.
    return {QStringLiteral("Mots courants"), QStringLiteral("Mots usuels"), QStringLiteral("Tous les mots")};
}
inline QString deskOtherFill() { return QStringLiteral("Autre remplissage"); }
// The scale is only in the wording; the score is shown as it comes, neither scaled nor limited to
// 100.
inline QString deskWordScore(int score) { return QStringLiteral("Score\u00A0: %1 sur 100").arg(score); }
inline QString deskExtraList() { return QStringLiteral("Liste de mots en plus…"); }
inline QString deskRemoveExtraList() { return QStringLiteral("Retirer"); }
inline QString deskExtraListShown(const QString& fileName) { return QStringLiteral("En plus : « %1 »").arg(fileName); }
// `read` words of the file, `fresh` of them new to the list; the numbers written out beside.
inline QString deskExtraListRead(const QString& fileName, int read, const QString& readText, int fresh,
                                 const QString& freshText)
{
    // Nouns follow the counts, while the figures shown are the texts passed beside them. With 1200
    // read as "1 200" and 1 fresh, the end reads "1 200 mots, dont 1 nouveau."; with none fresh it
    // reads "dont aucun nouveau." All five values go in by one arg() call, so a "%" in the file
    // name does no harm.
    return QStringLiteral("«\u00A0%1\u00A0»\u00A0: %2 %3, dont %4 %5.")
        .arg(fileName, readText, read == 1 ? QStringLiteral("mot") : QStringLiteral("mots"),
             fresh == 0 ? QStringLiteral("aucun") : freshText,
             fresh <= 1 ? QStringLiteral("nouveau") : QStringLiteral("nouveaux"));
}
inline QString deskExtraListTitle() { return QStringLiteral("Liste de mots en plus"); }
// Two semicolons separate the filters of a Qt file dialog; the second one lets the user choose a
// word list with another extension.
inline QString deskExtraListFilter() { return QStringLiteral("Listes de mots (*.txt);;Tous les fichiers (*)"); }
inline QString deskCheckGrid() { return QStringLiteral("Vérifier la grille"); }
inline QString deskNoFindings() { return QStringLiteral("Rien à signaler."); }
inline QString deskAidsOff()
{
    // Names what is switched off and also what still works, so that the author knows the grid can
    // still be saved.
    return QStringLiteral("Les suggestions, les lettres possibles, « Remplir » et la vérification des mots "
                          "sont désactivées ; la grille et son enregistrement restent disponibles.");
}

// Undo and redo, every definition at a glance, tooltips
inline QString menuUndo() { return QStringLiteral("&Annuler"); }
// The mnemonic is t, apart from the A of "&Annuler" just above.
inline QString menuRedo() { return QStringLiteral("Ré&tablir"); }
inline QString menuView() { return QStringLiteral("Affichage"); }
inline QString menuAllDefinitions() { return QStringLiteral("Toutes les &définitions"); }
inline QString allDefinitionsTitle() { return QStringLiteral("Toutes les définitions"); }
// Lists the three states of the direction, in the same words as the tooltips below; a state added
// or renamed has to be changed here too.
inline QString tipDirectionChange() { return QStringLiteral("Changer le sens de déplacement : horizontal, vertical ou sans déplacement"); }
inline QString tipHorizontal() { return QStringLiteral("Déplacement horizontal : après chaque lettre, la case suivante à droite"); }
inline QString tipVertical() { return QStringLiteral("Déplacement vertical : après chaque lettre, la case suivante en dessous"); }
inline QString tipStill() { return QStringLiteral("Sans déplacement automatique"); }
// Covers both branches of save: progress on a grid being solved, and the file of a grid being
// created.
inline QString tipSave() { return QStringLiteral("Enregistrer la grille en cours pour la reprendre plus tard, ou la grille que vous créez"); }
inline QString tipCreate() { return QStringLiteral("Créer une nouvelle grille"); }
inline QString tipCreatePicture() { return QStringLiteral("Créer une nouvelle grille : cliquez sur le bouton « Créer »"); }
inline QString tipCheck() { return QStringLiteral("Contrôler la grille remplie : les lettres fausses s'affichent en rouge"); }
inline QString tipResume() { return QStringLiteral("Reprendre la grille enregistrée"); }
// The key is named in the text only, so a change of the help shortcut has to be repeated here.
inline QString tipHelp() { return QStringLiteral("Ouvrir l'aide (F1)"); }
// Warns that quitting does not save, the one consequence the button's caption does not tell.
inline QString tipQuit() { return QStringLiteral("Quitter Cruciverbe, sans enregistrer"); }

}  // namespace texts
