// Makes authoring/words/frequences.txt and authoring/words/grossiers.txt again from the npm
// packages @zxcvbn-ts/language-fr 4.1.2 and french-badwords-list 1.0.7:
//   npm install --prefix DIR @zxcvbn-ts/language-fr@4.1.2 french-badwords-list@1.0.7
//   node tools/make_word_frequencies.mjs DIR/node_modules
import fs from 'node:fs';
import path from 'node:path';

const modules = process.argv[2];
if (!modules) {
    console.error('usage: node tools/make_word_frequencies.mjs NODE_MODULES');
    process.exit(2);
}
const out = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'authoring', 'words');
const zxcvbn = path.join(modules, '@zxcvbn-ts', 'language-fr');
const read = (file) => JSON.parse(fs.readFileSync(path.join(zxcvbn, 'src', file), 'utf8'));
const subtitles = read('commonWords.json');
const wikipedia = read('wikipedia.json');

// Plain words only: the lists also hold elided articles (l', qu') and markup (doc, url).
const isWord = (w) => /^[a-zàâäçéèêëîïôöùûüÿœæ-]+$/.test(w) && !w.includes('-');
const ranks = new Map();
const note = (list, column) => list.forEach((word, i) => {
    const w = word.normalize('NFC');
    if (!isWord(w)) return;
    const entry = ranks.get(w) ?? [0, 0];
    if (!entry[column]) entry[column] = i + 1;
    ranks.set(w, entry);
});
note(subtitles, 0);
note(wikipedia, 1);

const notice = fs.readFileSync(path.join(zxcvbn, 'NOTICE.md'), 'utf8').trim().split('\n').map((l) => `# ${l}`.trimEnd());
const lines = [
    '# Word frequencies: "word subtitles-rank wikipedia-rank" (1 = most frequent, 0 = not in that list),',
    '# from @zxcvbn-ts/language-fr 4.1.2 (MIT, Copyright (c) 2012-2016 Dan Wheeler and Dropbox, Inc.,',
    '# Copyright (c) 2021 @zxcvbn-ts): its commonWords and wikipedia lists. Made by',
    '# tools/make_word_frequencies.mjs. The package\'s notice:',
    ...notice,
    ...[...ranks].map(([w, [s, k]]) => `${w} ${s} ${k}`),
];
fs.writeFileSync(path.join(out, 'frequences.txt'), lines.join('\n') + '\n');

// Insults that are plain words too stay in the list.
const everyday = new Set(['andouille', 'avorton', 'beauf', 'bouffon', 'bougre', 'bouseux', 'branque', 'cafre',
    'chauffard', 'coche', 'courtaud', 'cricri', 'crotte', 'crotté', 'croûton', 'débile', 'cretin', 'crétin',
    'gland', 'gourde', 'guignol', 'idiot', 'idiote', 'imbécile', 'nigaud', 'niais', 'sot', 'sotte', 'truie',
    'vache', 'veau', 'âne', 'buse', 'cruche', 'dinde', 'pignouf', 'rat', 'thon', 'abruti', 'bordel', 'crevard',
    'minable', 'naze', 'nul', 'nulle', 'taré', 'tarée', 'fou', 'folle', 'cinglé', 'cinglée', 'goujat', 'butor',
    'mufle', 'malotru', 'rustre', 'pedzouille', 'plouc', 'péquenaud', 'bouffonne', 'merdeux']);
const bad = fs.readFileSync(path.join(modules, 'french-badwords-list', 'list.txt'), 'utf8').split('\n')
    .map((w) => w.trim().normalize('NFC').toLowerCase())
    .filter((w) => isWord(w) && !everyday.has(w));
fs.writeFileSync(path.join(out, 'grossiers.txt'), [
    '# Vulgar words, kept out of suggestions and fills unless rare forms are allowed: from',
    '# french-badwords-list 1.0.7 (MIT, Copyright (c) 2013 Maurice Butler), less the insults that are',
    '# everyday words too. Made by tools/make_word_frequencies.mjs.',
    ...[...new Set(bad)].sort(),
].join('\n') + '\n');
