// Reads an ADIF file written by Tarvox with an independent parser (adif-parser-ts) and
// prints what it understood as JSON: {"header": {...}, "records": [{...}, ...]}.
// Exits 1 with the parser's complaint when the file does not parse.
//
//   npm install --prefix tools/adif-check     (once)
//   node tools/adif-check/check.mjs FILE.adi
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { AdifParser } = require('adif-parser-ts');

if (process.argv.length !== 3) {
  console.error('Uso: node check.mjs FICHERO.adi');
  process.exit(2);
}
try {
  // Tarvox writes Windows-1252; latin1 agrees with it on every byte a log holds.
  const text = readFileSync(process.argv[2], 'latin1');
  const parsed = AdifParser.parseAdi(text);
  process.stdout.write(JSON.stringify(parsed));
} catch (error) {
  console.error(String(error && error.message ? error.message : error));
  process.exit(1);
}
