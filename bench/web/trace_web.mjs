// What the page's main thread does from navigation to the first frame painted after it can
// calculate: one visit traced by Chromium (the DevTools protocol's Tracing domain), its main
// thread's work printed in order, each step with its start and length, next to the page's own
// marks and paints.
//
//   node bench/web/trace_web.mjs [first|repeat] [cpu slowdown, e.g. 4] [trace.json]
// Needs the built site (sh scripts/build-web.sh) and tests/web's npm packages. The optional file
// gets the whole trace, for the DevTools' Performance panel.
import { writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";

const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
const site = resolve(repo, process.env.LUMBREL_SITE_DIR ?? "build/web/web/site");
const [visit = "first", slowdown = "1", traceFile] = process.argv.slice(2);
const { startBenchServer } = await import(resolve(repo, "bench/web/bench_server.mjs"));
const { launchChromium } = await import(resolve(repo, "bench/web/bench_browser.mjs"));

const server = await startBenchServer(site);
const { url } = server;
const browser = await launchChromium();
const context = await browser.newContext();
const page = await context.newPage();
const session = await context.newCDPSession(page);
await session.send("Emulation.setCPUThrottlingRate", { rate: Number(slowdown) });
if (visit === "repeat") {
  await page.goto(url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.goto("about:blank");
}

const events = [];
session.on("Tracing.dataCollected", ({ value }) => events.push(...value));
const done = new Promise((resolve) => session.once("Tracing.tracingComplete", resolve));
await session.send("Tracing.start", {
  transferMode: "ReportEvents",
  traceConfig: {
    includedCategories: ["devtools.timeline", "disabled-by-default-devtools.timeline", "blink.user_timing",
                         "loading", "v8", "v8.wasm", "blink", "navigation", "toplevel"],
  },
});
await page.goto(url);
await page.locator("html[data-ready]").waitFor();
await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
await session.send("Tracing.end");
await done;
await browser.close();
server.close();
if (traceFile) writeFileSync(traceFile, JSON.stringify({ traceEvents: events }));

// The page's renderer main thread: the one that ran the page's HTML parsing.
const parse = events.find((event) => event.name === "ParseHTML" && event.args?.beginData?.url === url);
if (!parse) throw new Error("the trace has no parse of the page");
const { pid, tid } = parse;
const navigation = events.find((event) => event.name === "navigationStart" && event.pid === pid &&
                                          event.args?.data?.documentLoaderURL === url) ??
                   events.find((event) => event.name === "navigationStart" && event.pid === pid);
const zero = navigation.ts;
const ms = (ts) => ((ts - zero) / 1000).toFixed(1).padStart(7);
// The steps that tell where the time goes: parsing, scripts, style, layout and paint, the
// calculator's compile, the requests, and the page's marks and paints.
const shown = new Set([
  "ParseHTML", "EvaluateScript", "v8.compile", "v8.run", "v8.compileModule", "v8.evaluateModule", "FunctionCall",
  "RunMicrotasks", "TimerFire", "FireAnimationFrame", "UpdateLayoutTree", "Layout", "PrePaint", "Paint", "Commit",
  "HitTest", "ParseAuthorStyleSheet", "wasm.SyncCompile", "wasm.AsyncCompile", "wasm.StartStreamingCompilation",
  "wasm.OnBytesReceived", "wasm.FinishStreaming", "wasm.BaselineFinished", "wasm.SyncInstantiate",
  "v8.wasm.streamFromResponseCallback", "ResourceSendRequest", "ResourceReceiveResponse", "ResourceFinish",
  "MarkDOMContent", "MarkLoad", "firstPaint", "firstContentfulPaint", "lumbrel-ready",
]);
const rows = events
  .filter((event) => event.pid === pid && event.ts >= zero && (event.tid === tid || event.name.startsWith("wasm") ||
                                                               event.name.startsWith("Resource") ||
                                                               event.name.startsWith("v8.wasm")))
  .filter((event) => shown.has(event.name) && (event.ph === "X" || event.ph === "I" || event.ph === "R" ||
                                               event.ph === "b" || event.ph === "n" || event.ph === "i"))
  .sort((a, b) => a.ts - b.ts);
for (const event of rows) {
  const length = event.dur !== undefined ? `${(event.dur / 1000).toFixed(1).padStart(6)} ms` : "         ";
  const where = event.args?.data?.url ?? event.args?.beginData?.url ?? event.args?.url ?? "";
  const thread = event.tid === tid ? "" : " (other thread)";
  console.log(`${ms(event.ts)} ${length}  ${event.name}${thread} ${String(where).replace(url, "./").slice(0, 60)}`);
}
