// The web page beside an empty page and the desktop window, measured in one run:
//   - the site's total size as shipped, gzip and brotli, every file counted;
//   - in headless Chromium, at the machine's own speed and with the CPU slowed 4x (as a phone
//     is), on a first visit with empty caches and on a repeat visit served by the page's offline
//     cache: the time from navigation to the first possible calculation (the page can calculate),
//     to the first frame painted after that (when a user first sees it able to), and to its
//     first contentful paint;
//   - an empty page from the same server in the same browser, the floor under any page: the
//     page's times are printed as ratios to its;
//   - the page's panels alone, without the calculator and the script that wires it (see
//     bench_server.mjs), also as ratios to the empty page: the part of the page's times that
//     its markup and style cost before any of its own code runs;
//   - the desktop window's time from start to first paint, by bench_startup, run between the
//     page's runs (skipped, saying so, where it is not built).
// Prints medians and the ratios; targets: the page within 1.5 times the empty page, ready no
// later than the window, and the whole site under 150 KB compressed.
//
//   node bench/web/bench_web.mjs [runs]
// Needs the built site (sh scripts/build-web.sh), tests/web's npm packages, and for the desktop
// column the release build's bench_startup (cmake --build build/release --target bench_startup).
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
const site = resolve(repo, process.env.LUMBREL_SITE_DIR ?? "build/web/web/site");
const startupBench = resolve(repo, process.env.LUMBREL_STARTUP_BENCH ?? "build/release/bench/startup/bench_startup");
const runs = Math.max(1, Number(process.argv[2] ?? 15));
const { startBenchServer, EMPTY_PATH, PANELS_PATH } = await import(resolve(repo, "bench/web/bench_server.mjs"));
const { launchChromium } = await import(resolve(repo, "bench/web/bench_browser.mjs"));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kib = (bytes) => (bytes / 1024).toFixed(1);

// ---- size
const files = readdirSync(site).sort().map((name) => {
  const bytes = readFileSync(join(site, name));
  return {
    name,
    raw: bytes.length,
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
});
const total = (key) => files.reduce((sum, file) => sum + file[key], 0);
console.log(`${"file".padEnd(24)} ${"bytes".padStart(8)} ${"gzip".padStart(8)} ${"brotli".padStart(8)}`);
for (const file of files) {
  console.log(`${file.name.padEnd(24)} ${String(file.raw).padStart(8)} ${String(file.gzip).padStart(8)} ${String(file.brotli).padStart(8)}`);
}
console.log(`${"total".padEnd(24)} ${String(total("raw")).padStart(8)} ${String(total("gzip")).padStart(8)} ${String(total("brotli")).padStart(8)}\n`);

// ---- the page
const server = await startBenchServer(site);
const { url } = server;
const emptyUrl = new URL(EMPTY_PATH, url).href;
const panelsUrl = new URL(PANELS_PATH, url).href;
// Another build of the site (LUMBREL_BASELINE_SITE_DIR, e.g. the one before a change), measured in
// the same runs, each of its visits next to the page's, against the same empty page.
const baselineSite = process.env.LUMBREL_BASELINE_SITE_DIR && resolve(process.env.LUMBREL_BASELINE_SITE_DIR);
const baselineServer = baselineSite && await startBenchServer(baselineSite);
const browser = await launchChromium();

// Ready is when the page's script can calculate; what a user first sees of it is the frame
// after that. rAF runs just before that frame is made, and a task queued from there runs once
// it is: the usual way to time a paint from inside a page.
function markFrameAfterReady() {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, ...rest) => {
    const entry = mark(name, ...rest);
    if (name === "lumbrel-ready") requestAnimationFrame(() => setTimeout(() => mark("lumbrel-painted")));
    return entry;
  };
}

// A page of its own context (its own caches), its CPU slowed `slowdown` times through the
// DevTools protocol: the setting stays with the page across its navigations.
async function newPage(slowdown) {
  const context = await browser.newContext();
  await context.addInitScript(markFrameAfterReady);
  const page = await context.newPage();
  if (slowdown !== 1) {
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  }
  return { context, page };
}

async function times(page) {
  await page.locator("html[data-ready]").waitFor();
  await page.waitForFunction(() => performance.getEntriesByName("lumbrel-painted").length > 0 &&
                                   performance.getEntriesByName("first-contentful-paint").length > 0);
  return page.evaluate(() => ({
    ready: performance.getEntriesByName("lumbrel-ready")[0].startTime,
    painted: performance.getEntriesByName("lumbrel-painted")[0].startTime,
    contentful: performance.getEntriesByName("first-contentful-paint")[0].startTime,
  }));
}

// Proves that "ready" means ready: a calculation right after it gives the window's text.
async function checkCalculates(page) {
  await page.fill("#res-l", "10");
  await page.fill("#res-c", "100");
  await page.click("#resonance button[type=submit]");
  await page.waitForFunction(() => document.getElementById("res-f").value === "5.032921e+006");
}

// A first visit, then a repeat visit once the offline cache has taken the page over.
async function pageTimes(slowdown, url) {
  const { context, page } = await newPage(slowdown);
  await page.goto(url);
  const first = await times(page);
  await checkCalculates(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.goto(url);
  const repeat = await times(page);
  await context.close();
  return { first, repeat };
}

// A floor: the empty page, from the same origin, in the same browser, ready when its one script
// runs, or the panels alone, ready once they are read; visited twice as the page is. What the
// page takes beyond the empty page is the page's own cost.
async function floorTimes(slowdown, floorUrl) {
  const { context, page } = await newPage(slowdown);
  await page.goto(floorUrl);
  const first = await times(page);
  await page.goto(floorUrl);
  const repeat = await times(page);
  await context.close();
  return { first, repeat };
}

// The desktop window's time to first paint, by bench_startup, one run at a time between the
// page's runs, so that both meet the same load on a shared machine.
const hasDesktop = existsSync(startupBench);
function desktopFirstPaint() {
  const output = execFileSync(startupBench, ["1"], { encoding: "utf8" });
  const line = output.split("\n").find((text) => text.startsWith("lumbrel "));
  if (!line) throw new Error(`bench_startup printed no lumbrel line:\n${output}`);
  return Number(line.trim().split(/\s+/)[2]);
}

const speeds = [{ name: "normal speed", slowdown: 1 }, { name: "CPU 4x slower", slowdown: 4 }];
const sites = [{ name: "the page", url }];
if (baselineServer) sites.push({ name: `the baseline (${baselineSite})`, url: baselineServer.url });
const measured = new Map(sites.flatMap(({ name }) => speeds.map(({ slowdown }) =>
  [`${name} ${slowdown}`, { first: [], repeat: [], emptyFirst: [], emptyRepeat: [] }])));
const panelsAlone = new Map(speeds.map(({ slowdown }) =>
  [slowdown, { first: [], repeat: [], emptyFirst: [], emptyRepeat: [] }]));
const desktop = [];
for (const { slowdown } of speeds) for (const { url } of sites) await pageTimes(slowdown, url);
for (let run = 0; run < runs; ++run) {
  for (const { slowdown } of speeds) {
    const empty = await floorTimes(slowdown, emptyUrl);
    const panels = await floorTimes(slowdown, panelsUrl);
    const floor = panelsAlone.get(slowdown);
    floor.first.push(panels.first);
    floor.repeat.push(panels.repeat);
    floor.emptyFirst.push(empty.first);
    floor.emptyRepeat.push(empty.repeat);
    for (const { name, url } of sites) {
      const { first, repeat } = await pageTimes(slowdown, url);
      const times = measured.get(`${name} ${slowdown}`);
      times.first.push(first);
      times.repeat.push(repeat);
      times.emptyFirst.push(empty.first);
      times.emptyRepeat.push(empty.repeat);
    }
  }
  if (hasDesktop) desktop.push(desktopFirstPaint());
}
await browser.close();
server.close();
baselineServer?.close();

const of = (times, key) => times.map((time) => time[key]);
const column = (text) => text.padStart(9);
const moments = [["ready", "ready"], ["painted", "painted ready"], ["contentful", "first contentful paint"]];
function printRatios(title, { first, repeat, emptyFirst, emptyRepeat }) {
  console.log(`${title}: medians of ${runs} runs (ms), its and the empty page's on the same visit,`);
  console.log("and their ratio (target <= 1.5)");
  console.log(`${"".padEnd(24)}${"first visit".padStart(27)}${"repeat visit".padStart(27)}`);
  console.log(`${"".padEnd(24)}${[1, 2].map(() => column("page") + column("empty") + column("ratio")).join("")}`);
  for (const [key, label] of moments) {
    const cells = [[first, emptyFirst], [repeat, emptyRepeat]].map(([visit, floor]) => {
      const time = median(of(visit, key));
      const base = median(of(floor, key));
      return column(time.toFixed(1)) + column(base.toFixed(1)) + column((time / base).toFixed(2));
    });
    console.log(`${label.padEnd(24)}${cells.join("")}`);
  }
  console.log();
}
for (const { name: site } of sites) for (const { name, slowdown } of speeds) {
  printRatios(`${site}, ${name}`, measured.get(`${site} ${slowdown}`));
}
for (const { name, slowdown } of speeds) {
  printRatios(`the panels alone, without the calculator, ${name}`, panelsAlone.get(slowdown));
}

const normal = measured.get(`${sites[0].name} 1`);
if (hasDesktop) {
  console.log(`desktop window, first paint: ${median(desktop).toFixed(1)} ms (median of ${runs} runs)`);
  const ratio = (times) => (median(times) / median(desktop)).toFixed(3);
  console.log(`ratio page/desktop, ready: first visit ${ratio(of(normal.first, "ready"))}, repeat visit ${ratio(of(normal.repeat, "ready"))} (target <= 1.0)`);
  console.log(`ratio page/desktop, painted ready: first visit ${ratio(of(normal.first, "painted"))}, repeat visit ${ratio(of(normal.repeat, "painted"))} (target <= 1.0)`);
  console.log(`ratio empty page/desktop, first visit: ready ${ratio(of(normal.emptyFirst, "ready"))}, painted ${ratio(of(normal.emptyFirst, "painted"))} (the browser's own floor)`);
} else {
  console.log(`desktop window: skipped, ${startupBench} is not built (cmake --build build/release --target bench_startup)`);
}
const compressed = total("brotli");
console.log(`site compressed: ${kib(compressed)} KiB brotli, ${kib(total("gzip"))} KiB gzip; ratio to 150 KB ${(compressed / 150000).toFixed(3)} (target < 1.0)`);
