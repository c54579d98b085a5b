// The web page beside the desktop window, measured in one run:
//   - the site's total size as shipped, gzip and brotli, every file counted;
//   - the time from navigation to the first possible calculation (the page has compiled its
//     calculator and filled the wire list), in headless Chromium, on a first visit with empty
//     caches and on a repeat visit served by the page's offline cache; and to the first frame
//     painted after that, which is when a user first sees the page able to calculate;
//   - the desktop window's time from start to first paint, by bench_startup, run between the
//     page's runs.
// Prints medians and the ratios; targets: the page ready no later than the window, and the
// whole site under 150 KB compressed.
//
//   node bench/web/bench_web.mjs [runs]
// Needs the built site (sh scripts/build-web.sh), the release build's bench_startup
// (cmake --build build/release --target bench_startup) and tests/web's npm packages.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
const site = resolve(repo, process.env.LUMBREL_SITE_DIR ?? "build/web/web/site");
const startupBench = resolve(repo, process.env.LUMBREL_STARTUP_BENCH ?? "build/release/bench/startup/bench_startup");
const runs = Math.max(1, Number(process.argv[2] ?? 15));
const require = createRequire(resolve(repo, "tests/web/package.json"));
const { chromium } = require("playwright-core");
const { serve } = await import(resolve(repo, "web/serve.mjs"));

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
const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.LUMBREL_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  chromiumSandbox: false,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});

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

async function newContext() {
  const context = await browser.newContext();
  await context.addInitScript(markFrameAfterReady);
  return context;
}

async function readyTime(page) {
  await page.locator("html[data-ready]").waitFor();
  await page.waitForFunction(() => performance.getEntriesByName("lumbrel-painted").length > 0);
  return page.evaluate(() => ({
    ready: performance.getEntriesByName("lumbrel-ready")[0].startTime,
    painted: performance.getEntriesByName("lumbrel-painted")[0].startTime,
  }));
}

// Proves that "ready" means ready: a calculation right after it gives the window's text.
async function checkCalculates(page) {
  await page.fill("#res-l", "10");
  await page.fill("#res-c", "100");
  await page.click("#resonance button[type=submit]");
  await page.waitForFunction(() => document.getElementById("res-f").value === "5.032921e+006");
}

// The desktop window's time to first paint, by bench_startup, one run at a time between the
// page's runs, so that both meet the same load on a shared machine.
function desktopFirstPaint() {
  const output = execFileSync(startupBench, ["1"], { encoding: "utf8" });
  const line = output.split("\n").find((text) => text.startsWith("lumbrel "));
  if (!line) throw new Error(`bench_startup printed no lumbrel line:\n${output}`);
  return Number(line.trim().split(/\s+/)[2]);
}

// The floor under any page here: an empty one, from the same origin, in the same browser, ready
// when its one script runs. What the page takes beyond it is the page's own cost.
const emptyUrl = `${url}__empty__.html`;
async function emptyPageTime() {
  const context = await newContext();
  const page = await context.newPage();
  await page.route(emptyUrl, (route) => route.fulfill({
    contentType: "text/html",
    body: "<!doctype html><title>empty</title><script>performance.mark('lumbrel-ready');" +
          "document.documentElement.dataset.ready = '';</script>",
  }));
  await page.goto(emptyUrl);
  const time = await readyTime(page);
  await context.close();
  return time;
}

const cold = [];
const warm = [];
const empty = [];
const desktop = [];
{
  const context = await newContext();
  const page = await context.newPage();
  await page.goto(url);
  await readyTime(page);
  await context.close();
}
for (let run = 0; run < runs; ++run) {
  const context = await newContext();
  const page = await context.newPage();
  await page.goto(url);
  cold.push(await readyTime(page));
  await checkCalculates(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.goto(url);
  warm.push(await readyTime(page));
  await context.close();
  empty.push(await emptyPageTime());
  desktop.push(desktopFirstPaint());
}
await browser.close();
server.close();

const compressed = total("brotli");
const of = (times, key) => times.map((time) => time[key]);
const rows = [
  ["page ready, first visit", of(cold, "ready")],
  ["page ready, repeat visit", of(warm, "ready")],
  ["empty page ready, first visit", of(empty, "ready")],
  ["page painted ready, first visit", of(cold, "painted")],
  ["page painted ready, repeat visit", of(warm, "painted")],
  ["empty page painted, first visit", of(empty, "painted")],
  ["desktop window, first paint", desktop],
];
console.log(`${"".padEnd(34)} ${"median (ms)".padStart(12)}   runs`);
for (const [name, times] of rows) console.log(`${name.padEnd(34)} ${median(times).toFixed(1).padStart(12)}   ${runs}`);
console.log();
const ratio = (times) => (median(times) / median(desktop)).toFixed(3);
console.log(`ratio page/desktop, ready: first visit ${ratio(of(cold, "ready"))}, repeat visit ${ratio(of(warm, "ready"))} (target <= 1.0)`);
console.log(`ratio page/desktop, painted ready: first visit ${ratio(of(cold, "painted"))}, repeat visit ${ratio(of(warm, "painted"))} (target <= 1.0)`);
console.log(`ratio empty page/desktop: ready ${ratio(of(empty, "ready"))}, painted ${ratio(of(empty, "painted"))} (the browser's own floor)`);
console.log(`site compressed: ${kib(compressed)} KiB brotli, ${kib(total("gzip"))} KiB gzip; ratio to 150 KB ${(compressed / 150000).toFixed(3)} (target < 1.0)`);
