// Golden APCA figures for Chromwick's tests, computed by the reference implementation itself:
// the apca-w3 package of the npm registry (APCA-W3 0.1.9, base algorithm 0.0.98G-4g) by Andrew
// Somers / Myndex. Writes tests/colour/data/apca-w3-golden.tsv, which the tests read; node and
// this folder's package are needed only to write the table again:
//     cd tools/apca-golden && npm ci && npm run generate
// (node_modules stays out of the repository.)
import { APCAcontrast, sRGBtoY } from 'apca-w3';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const version = JSON.parse(readFileSync(join(here, 'node_modules/apca-w3/package.json'))).version;

// Text, background: the polarities, the soft clamp near black, the cut-offs of very low
// contrast, the colours of the program's own examples and a spread of hues.
const pairs = [
  ['777777', 'FFFFFF'], ['FFFFFF', '777777'], ['000000', 'FFFFFF'], ['FFFFFF', '000000'],
  ['888888', 'FFFFFF'], ['767676', 'FFFFFF'], ['000000', '000000'], ['FFFFFF', 'FFFFFF'],
  ['000000', '111111'], ['111111', '000000'], ['050505', '000000'], ['000000', '0A0A0A'],
  ['777777', '787878'], ['EEEEEE', 'FFFFFF'], ['E0E0E0', 'FFFFFF'], ['FFFFFF', 'E0E0E0'],
  ['333333', '3A3A3A'], ['FF0000', 'FFFFFF'], ['FF0000', '000000'], ['00FF00', '000000'],
  ['0000FF', 'FFFFFF'], ['0000FF', 'FFFF00'], ['FFFF00', '0000FF'], ['336699', 'FFFFCC'],
  ['FFCC00', '003366'], ['003366', 'FFCC00'], ['FF9933', '336699'], ['99CC66', 'CC3333'],
  ['648C50', 'E00C59'], ['3A7BD5', 'FFFFFF'], ['898CB8', '3E2217'], ['1A2B3C', 'F0F0F0'],
  ['123456', '654321'], ['ABCDEF', '012345'], ['FFA07A', '2F4F4F'], ['7F7F7F', '808080'],
];

const rgb = (code) => [0, 2, 4].map((i) => parseInt(code.slice(i, i + 2), 16));
const lines = [
  `# APCA golden figures from the apca-w3 package, version ${version}, written by`,
  '# tools/apca-golden/generate.mjs: text, background, Y of the text, Y of the background and',
  '# Lc = APCAcontrast(sRGBtoY(text), sRGBtoY(background)), as JavaScript prints the numbers.',
];
for (const [text, background] of pairs) {
  const textY = sRGBtoY(rgb(text));
  const backgroundY = sRGBtoY(rgb(background));
  const lc = APCAcontrast(textY, backgroundY);
  lines.push([text, background, textY, backgroundY, lc].join('\t'));
}
const out = join(here, '../../tests/colour/data/apca-w3-golden.tsv');
writeFileSync(out, lines.join('\n') + '\n');
console.log(`wrote ${out}: ${pairs.length} pairs, apca-w3 ${version}`);
