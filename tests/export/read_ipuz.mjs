// Reads an ipuz file with the independent reader and prints what it understood, as JSON:
// the reader's own puzzle model ("unified") and the ipuz fields as it parsed them ("ipuz").
// Usage: node read_ipuz.mjs FILE (run from beside node_modules/@xwordly/xword-parser).
import { readFileSync } from 'node:fs';
import { parseIpuz, convertIpuzToUnified } from '@xwordly/xword-parser';

const ipuz = parseIpuz(readFileSync(process.argv[2], 'utf-8'));
const unified = convertIpuzToUnified(ipuz);
process.stdout.write(JSON.stringify({
  unified,
  ipuz: {
    version: ipuz.version,
    kind: ipuz.kind,
    title: ipuz.title ?? null,
    author: ipuz.author ?? null,
    difficulty: ipuz.difficulty ?? null,
    notes: ipuz.notes ?? null,
    clues: ipuz.clues,
    saved: ipuz.saved ?? null,
    extensions: ipuz.extensions,
  },
}));
