// The site's server for the page's benchmarks, in a process of its own as a static host is: in
// the benchmark's process it would answer the page's requests only between the browser driver's
// messages. It serves the site as web/serve.mjs does, and beside it two floors:
//   - an empty page, the floor under any page from this origin;
//   - the page's panels alone: index.html with its last script, the calculator and the code that
//     wires it, replaced by the ready mark. What the browser spends on the markup and its style
//     shows there, and what the page spends beyond it is the calculator's.
// Prints the address it listens on, and ends with its input.
//   node bench/web/bench_server.mjs <site dir>
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const EMPTY_PATH = "/__empty__.html";
export const PANELS_PATH = "/__panels__.html";
const READY = "performance.mark('lumbrel-ready');document.documentElement.dataset.ready = '';";
const EMPTY_PAGE = `<!doctype html><title>empty</title><p>empty</p><script>${READY}</script>`;

// The policy allows inline scripts by their hashes: the ready mark takes the place of the
// replaced script's hash, so the panels load under the same policy as the page.
function panelsAlone(site) {
  const page = readFileSync(join(site, "index.html"), "utf8");
  const start = page.lastIndexOf("<script>");
  const end = page.indexOf("</script>", start);
  if (start < 0 || end < 0) throw new Error("index.html has no script to take out");
  const hash = (text) => createHash("sha256").update(text).digest("base64");
  const replaced = page.slice(start + "<script>".length, end);
  const policyHash = `'sha256-${hash(replaced)}'`;
  if (!page.includes(policyHash)) throw new Error("the page's policy does not name its last script");
  return (page.slice(0, start) + `<script>${READY}</script>` + page.slice(end + "</script>".length))
    .replace(policyHash, `'sha256-${hash(READY)}'`);
}

// Starts the server as a child process; resolves to its address and a way to end it.
export async function startBenchServer(site) {
  const { spawn } = await import("node:child_process");
  const child = spawn(process.execPath, [fileURLToPath(import.meta.url), site], { stdio: ["pipe", "pipe", "inherit"] });
  const url = await new Promise((done, fail) => {
    child.once("error", fail);
    child.once("exit", (code) => fail(new Error(`bench_server.mjs exited with ${code}`)));
    child.stdout.once("data", (text) => done(String(text).trim()));
  });
  return { url, close: () => child.stdin.end() };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
  const { serve } = await import(resolve(repo, "web/serve.mjs"));
  const server = await serve(process.argv[2], 0);
  const [serveSite] = server.listeners("request");
  server.removeAllListeners("request");
  // Each floor is made when it is first asked for, from the site as it is then.
  const floors = new Map([[EMPTY_PATH, () => EMPTY_PAGE], [PANELS_PATH, () => panelsAlone(process.argv[2])]]);
  server.on("request", (request, response) => {
    const floor = floors.get(new URL(request.url, "http://localhost").pathname);
    if (floor === undefined) return serveSite(request, response);
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-cache" });
    response.end(floor());
  });
  console.log(`http://127.0.0.1:${server.address().port}/`);
  process.stdin.resume();
  process.stdin.on("end", () => process.exit(0));
}
