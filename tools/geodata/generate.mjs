// Generates Tarvox's geographic reference data from es-atlas (IGN/INE: Spanish
// municipalities and provinces) and world-atlas (Natural Earth countries):
//
//   data/municipios.txt       "code<TAB>name<TAB>locator" per municipality of provinces
//                             01-52, ascending code, Windows-1252, CR LF
//   data/provincias.bin       province raster: 408 rows (27 N northwards, 24 per degree)
//                             x 275 columns (18 W eastwards, 12 per degree), 3 area
//                             numbers per cell (0 = none), row-major
//   data/mundo.png            360 x 180 world map, x = lon + 180, y = 90 - lat
//   data/europa_pantalla.jpg  324 x 186, 6 px per degree, 18 W..36 E, 57 N..26 N
//   data/europa.jpg           720 x 456, 12 px per degree, 18 W..42 E, 64 N..26 N
//
// Run from this folder: npm ci && node generate.mjs [output folder]
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import * as topojson from 'topojson-client';
import polylabel from 'polylabel';
import jpeg from 'jpeg-js';
import {PNG} from 'pngjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const outDir = path.resolve(process.argv[2] ?? path.join(here, '../../data'));
const readJson = (file) => JSON.parse(fs.readFileSync(path.join(here, 'node_modules', file), 'utf8'));

const es = readJson('es-atlas/es/municipalities.json');
const world = readJson('world-atlas/countries-10m.json');
const municipalities = topojson.feature(es, es.objects.municipalities).features;
const provinces = topojson.feature(es, es.objects.provinces).features;
const countries = topojson.feature(world, world.objects.countries).features;
const land = topojson.feature(world, world.objects.land).features[0];

// Area numbers of the program's area-name table.
const Area = {
    Mediterraneo: 53, Portugal: 54, Atlantico: 55, Francia: 56, Andorra: 57,
    Cantabrico: 58, Africa: 59, Gibraltar: 60, Columbretes: 61, Alboran: 62,
};
const foreignAreas = new Map([
    ['620', Area.Portugal], ['250', Area.Francia], ['020', Area.Andorra], ['292', Area.Gibraltar],
    ['504', Area.Africa], ['012', Area.Africa], ['732', Area.Africa], ['478', Area.Africa], ['788', Area.Africa],
]);

// ---------------------------------------------------------------------------------------
// Geometry helpers

function polygonsOf(geometry) {
    if (!geometry) return [];
    if (geometry.type === 'Polygon') return [geometry.coordinates];
    if (geometry.type === 'MultiPolygon') return geometry.coordinates;
    return [];
}

// Rings that cross the antimeridian would smear across a plain lon/lat picture; split
// their points are not needed for any of our pictures, so such rings are dropped.
function drawableRings(geometry) {
    const rings = [];
    for (const polygon of polygonsOf(geometry)) {
        for (const ring of polygon) {
            let jump = false;
            for (let i = 1; i < ring.length; ++i) {
                if (Math.abs(ring[i][0] - ring[i - 1][0]) > 180) { jump = true; break; }
            }
            if (!jump) rings.push(ring);
        }
    }
    return rings;
}

// Even-odd scanline fill of rings given in lon/lat; toX/toY map to pixel coordinates.
// Calls set(x, y) for every pixel whose centre lies inside.
function fillRings(rings, toX, toY, width, height, set) {
    const edges = [];
    let minY = Infinity, maxY = -Infinity;
    for (const ring of rings) {
        for (let i = 0; i < ring.length; ++i) {
            const a = ring[i], b = ring[(i + 1) % ring.length];
            const ay = toY(a[1]), by = toY(b[1]);
            if (ay === by) continue;
            edges.push([toX(a[0]), ay, toX(b[0]), by]);
            minY = Math.min(minY, ay, by);
            maxY = Math.max(maxY, ay, by);
        }
    }
    const y0 = Math.max(0, Math.floor(minY - 0.5));
    const y1 = Math.min(height - 1, Math.ceil(maxY + 0.5));
    const xs = [];
    for (let y = y0; y <= y1; ++y) {
        const cy = y + 0.5;
        xs.length = 0;
        for (const [ax, ay, bx, by] of edges) {
            if ((ay <= cy && by > cy) || (by <= cy && ay > cy))
                xs.push(ax + (cy - ay) * (bx - ax) / (by - ay));
        }
        xs.sort((p, q) => p - q);
        for (let k = 0; k + 1 < xs.length; k += 2) {
            const from = Math.max(0, Math.ceil(xs[k] - 0.5));
            const to = Math.min(width - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
            for (let x = from; x <= to; ++x) set(x, y);
        }
    }
}

function drawLine(x0, y0, x1, y1, width, height, set) {
    const steps = Math.max(1, Math.ceil(Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0))));
    for (let s = 0; s <= steps; ++s) {
        const x = Math.floor(x0 + (x1 - x0) * s / steps);
        const y = Math.floor(y0 + (y1 - y0) * s / steps);
        if (x >= 0 && y >= 0 && x < width && y < height) set(x, y);
    }
}

function strokeRings(rings, toX, toY, width, height, set) {
    for (const ring of rings) {
        for (let i = 0; i + 1 < ring.length; ++i)
            drawLine(toX(ring[i][0]), toY(ring[i][1]), toX(ring[i + 1][0]), toY(ring[i + 1][1]), width, height, set);
    }
}

// The locator of a point, as the program computes it (longitude east positive).
function latLongToLocator(lat, lon) {
    const a = lon + 180, b = lat + 90;
    const ch = (base, n) => String.fromCharCode(base.charCodeAt(0) + Math.floor(n));
    const frac = (v, unit) => (v % unit) / unit;
    return ch('A', a / 20) + ch('A', b / 10) + ch('0', frac(a, 20) * 10) + ch('0', frac(b, 10) * 10)
        + ch('A', frac(a, 2) * 24) + ch('A', frac(b, 1) * 24);
}

// A point well inside the municipality: the pole of inaccessibility of its largest
// part, computed with longitudes scaled by cos(latitude) so distances are even.
function innerPoint(geometry) {
    let best = null, bestArea = -1;
    for (const polygon of polygonsOf(geometry)) {
        const ring = polygon[0];
        let area = 0;
        for (let i = 0; i < ring.length; ++i) {
            const a = ring[i], b = ring[(i + 1) % ring.length];
            area += a[0] * b[1] - b[0] * a[1];
        }
        if (Math.abs(area) > bestArea) { bestArea = Math.abs(area); best = polygon; }
    }
    const lat0 = best[0].reduce((s, p) => s + p[1], 0) / best[0].length;
    const k = Math.cos(lat0 * Math.PI / 180);
    const scaled = best.map((ring) => ring.map(([x, y]) => [x * k, y]));
    const [x, y] = polylabel(scaled, 0.0002);
    return [x / k, y];
}

// ---------------------------------------------------------------------------------------
// Windows-1252 text

const cp1252High = '€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ';
function encode1252(text) {
    const bytes = [];
    for (const c of text) {
        const code = c.codePointAt(0);
        const high = cp1252High.indexOf(c);
        if (code < 0x80 || (code >= 0xa0 && code <= 0xff)) bytes.push(code);
        else if (high >= 0) bytes.push(0x80 + high);
        else throw new Error(`"${text}": ${c} is not in Windows-1252`);
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------
// Municipality table

function writeMunicipalities() {
    const rows = municipalities
        .filter((f) => /^\d{5}$/.test(f.id) && Number(f.id.slice(0, 2)) >= 1 && Number(f.id.slice(0, 2)) <= 52)
        .map((f) => {
            const [lon, lat] = innerPoint(f.geometry);
            return {code: f.id, name: f.properties.name.trim(), locator: latLongToLocator(lat, lon), lat, lon};
        })
        .sort((a, b) => (a.code < b.code ? -1 : a.code > b.code ? 1 : 0));
    const bytes = [];
    for (const row of rows)
        bytes.push(...encode1252(`${row.code}\t${row.name}\t${row.locator}\r\n`));
    fs.writeFileSync(path.join(outDir, 'municipios.txt'), Buffer.from(bytes));
    return rows;
}

// ---------------------------------------------------------------------------------------
// Province raster

const Columns = 275, Rows = 408, Samples = 6;
const West = -18, South = 27;
const SampleWidth = Columns * Samples, SampleHeight = Rows * Samples;
// Sample grid: x eastwards, y northwards from the raster's south-west corner.
const sampleX = (lon) => (lon - West) * 12 * Samples;
const sampleY = (lat) => (lat - South) * 24 * Samples;
const sampleLon = (x) => West + (x + 0.5) / (12 * Samples);
const sampleLat = (y) => South + (y + 0.5) / (24 * Samples);

// Sea areas as a sea-going operator names them: the Bay of Biscay off the north coast
// (east of Estaca de Bares, west of the French coast) is the Cantábrico; east of the
// Trafalgar-Espartel line is the Mediterráneo; the rest is the Atlántico.
function seaArea(lat, lon) {
    if (lat >= 43.0 && lon > -7.7 && lon < 0) return Area.Cantabrico;
    if (lon > -5.95 && lat < 43.6) return Area.Mediterraneo;
    if (lon > 0) return Area.Mediterraneo;
    return Area.Atlantico;
}

const islands = [
    {area: Area.Columbretes, province: 12, south: 39.85, north: 39.91, west: 0.64, east: 0.70},
    {area: Area.Alboran, province: 4, south: 35.93, north: 35.95, west: -3.05, east: -3.02},
];

function buildRaster() {
    const labels = new Uint8Array(SampleWidth * SampleHeight);
    const set = (value) => (x, y) => { labels[y * SampleWidth + x] = value; };

    for (const country of countries) {
        const area = foreignAreas.get(country.id);
        if (area) fillRings(drawableRings(country.geometry), sampleX, sampleY, SampleWidth, SampleHeight, set(area));
    }
    // Where Natural Earth's Spain and the IGN provinces disagree along coasts and
    // borders, the sample takes the nearest land label (below) rather than the sea.
    const spain = new Uint8Array(SampleWidth * SampleHeight);
    const spainFeature = countries.find((c) => c.id === '724');
    fillRings(drawableRings(spainFeature.geometry), sampleX, sampleY, SampleWidth, SampleHeight,
        (x, y) => { spain[y * SampleWidth + x] = 1; });
    for (const province of provinces) {
        const number = Number(province.id);
        const area = number >= 1 && number <= 52 ? number : number === 54 ? Area.Gibraltar : 0;
        if (area) fillRings(drawableRings(province.geometry), sampleX, sampleY, SampleWidth, SampleHeight, set(area));
    }
    // Breadth-first growth of land labels into the disputed samples.
    let frontier = [];
    for (let i = 0; i < labels.length; ++i) {
        if (labels[i] && spain[i]) frontier.push(i);
    }
    for (let step = 0; step < 12 && frontier.length; ++step) {
        const next = [];
        for (const i of frontier) {
            const x = i % SampleWidth, y = (i - x) / SampleWidth;
            for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
                const nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= SampleWidth || ny >= SampleHeight) continue;
                const j = ny * SampleWidth + nx;
                if (!labels[j] && spain[j]) { labels[j] = labels[i]; next.push(j); }
            }
        }
        frontier = next;
    }
    for (let y = 0; y < SampleHeight; ++y) {
        for (let x = 0; x < SampleWidth; ++x) {
            const i = y * SampleWidth + x;
            if (!labels[i]) labels[i] = seaArea(sampleLat(y), sampleLon(x));
        }
    }

    const raster = new Uint8Array(Columns * Rows * 3);
    const counts = new Map();
    const histogram = [0, 0, 0, 0];
    for (let row = 0; row < Rows; ++row) {
        for (let column = 0; column < Columns; ++column) {
            counts.clear();
            for (let sy = 0; sy < Samples; ++sy) {
                for (let sx = 0; sx < Samples; ++sx) {
                    const label = labels[(row * Samples + sy) * SampleWidth + column * Samples + sx];
                    counts.set(label, (counts.get(label) ?? 0) + 1);
                }
            }
            // Small islands have cells of their own, named before the sea around them.
            const cellSouth = South + row / 24, cellWest = West + column / 12;
            for (const island of islands) {
                if (cellSouth < island.north && cellSouth + 1 / 24 > island.south
                    && cellWest < island.east && cellWest + 1 / 12 > island.west) {
                    counts.delete(island.province);
                    counts.set(island.area, Infinity);
                }
            }
            // The area covering most of the cell first; at most three.
            const areas = [...counts.entries()].sort((a, b) => b[1] - a[1] || a[0] - b[0]).slice(0, 3).map((e) => e[0]);
            const offset = (row * Columns + column) * 3;
            areas.forEach((area, k) => { raster[offset + k] = area; });
            histogram[areas.length] += 1;
        }
    }
    fs.writeFileSync(path.join(outDir, 'provincias.bin'), raster);
    return {raster, histogram};
}

function rasterAreas(raster, locator) {
    const idx = (c, base) => c.charCodeAt(0) - base.charCodeAt(0);
    const column = (idx(locator[0], 'A') - 8) * 240 + (idx(locator[2], '0') - 1) * 24 + idx(locator[4], 'A');
    const row = (idx(locator[1], 'A') - 11) * 240 + (idx(locator[3], '0') - 7) * 24 + idx(locator[5], 'A');
    const offset = (row * Columns + column) * 3;
    return [...raster.slice(offset, offset + 3)].filter((a) => a);
}

// ---------------------------------------------------------------------------------------
// Pictures

class Picture {
    constructor(width, height, rgb) {
        this.width = width;
        this.height = height;
        this.data = Buffer.alloc(width * height * 4);
        for (let i = 0; i < width * height; ++i) this.data.set([...rgb, 255], i * 4);
    }

    setter(rgb) {
        return (x, y) => { this.data.set(rgb, (y * this.width + x) * 4); };
    }
}

const Sea = [168, 204, 232], Land = [236, 226, 196], Border = [120, 110, 96], Spain = [246, 214, 160],
    ProvinceBorder = [196, 160, 110], Grid = [140, 170, 200];

function drawMap(width, height, pxPerDegree, west, north, {provinceBorders, grid, countryBorders}) {
    const picture = new Picture(width, height, Sea);
    const toX = (lon) => (lon - west) * pxPerDegree;
    const toY = (lat) => (north - lat) * pxPerDegree;
    for (const country of countries) {
        const rings = drawableRings(country.geometry);
        fillRings(rings, toX, toY, width, height, picture.setter(country.id === '724' ? Spain : Land));
    }
    if (grid) {
        // Locator squares (2 x 1 degrees) in a faint line, fields (20 x 10) stronger.
        for (let lon = -180; lon <= 180; lon += 2) {
            const x = Math.round(toX(lon));
            if (x >= 0 && x < width && lon % 20 === 0)
                for (let y = 0; y < height; ++y) picture.setter(Grid)(x, y);
        }
        for (let lat = -90; lat <= 90; lat += 1) {
            const y = Math.round(toY(lat));
            if (y >= 0 && y < height && lat % 10 === 0)
                for (let x = 0; x < width; ++x) picture.setter(Grid)(x, y);
        }
    }
    if (provinceBorders) {
        for (const province of provinces)
            strokeRings(drawableRings(province.geometry), toX, toY, width, height, picture.setter(ProvinceBorder));
    }
    // At one pixel per degree, borders between countries would hide the land.
    const outlines = countryBorders ? countries : [land];
    for (const feature of outlines)
        strokeRings(drawableRings(feature.geometry), toX, toY, width, height, picture.setter(Border));
    return picture;
}

function writeJpeg(picture, name) {
    const encoded = jpeg.encode({data: picture.data, width: picture.width, height: picture.height}, 90);
    fs.writeFileSync(path.join(outDir, name), encoded.data);
}

function writePng(picture, name) {
    const png = new PNG({width: picture.width, height: picture.height, colorType: 2});
    picture.data.copy(png.data);
    fs.writeFileSync(path.join(outDir, name), PNG.sync.write(png, {colorType: 2}));
}

// ---------------------------------------------------------------------------------------

fs.mkdirSync(outDir, {recursive: true});
const rows = writeMunicipalities();
const {raster, histogram} = buildRaster();
writePng(drawMap(360, 180, 1, -180, 90, {countryBorders: false}), 'mundo.png');
writeJpeg(drawMap(324, 186, 6, -18, 57, {provinceBorders: true, countryBorders: true}), 'europa_pantalla.jpg');
writeJpeg(drawMap(720, 456, 12, -18, 64, {provinceBorders: true, grid: true, countryBorders: true}), 'europa.jpg');

// Report against the reference figures the program's documentation quotes.
const perProvince = {};
for (const row of rows) perProvince[row.code.slice(0, 2)] = (perProvince[row.code.slice(0, 2)] ?? 0) + 1;
console.log(`municipios: ${rows.length}`);
console.log(`por provincia: ${Object.entries(perProvince).map(([p, n]) => `${p} ${n}`).join(', ')}`);
for (const code of ['01001', '08041', '35001', '51001', '52001'])
    console.log(`  ${code} ${rows.find((r) => r.code === code)?.name} ${rows.find((r) => r.code === code)?.locator}`);
console.log(`celdas: vacías ${histogram[0]}, una área ${histogram[1]}, dos ${histogram[2]}, tres ${histogram[3]}`);
for (const locator of ['IN80EK', 'JN11CJ', 'IN82QA', 'IL18QK', 'IM75IV', 'IN73XM', 'IN52PE', 'JM09IV', 'IM85LW'])
    console.log(`  ${locator}: ${rasterAreas(raster, locator).join(' - ')}`);
