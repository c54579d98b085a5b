// The site's server for the page's benchmarks, in a process of its own as a static host is: in
// the benchmark's process it would answer the page's requests only between the browser driver's
// messages. It serves the site as web/serve.mjs does, and beside it an empty page, the floor
// under any page from this origin. Prints the address it listens on, and ends with its input.
//   node bench/web/bench_server.mjs <site dir>
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const EMPTY_PATH = "/__empty__.html";
const EMPTY_PAGE = "<!doctype html><title>empty</title><p>empty</p><script>performance.mark('lumbrel-ready');" +
                   "document.documentElement.dataset.ready = '';</script>";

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
  server.on("request", (request, response) => {
    if (new URL(request.url, "http://localhost").pathname !== EMPTY_PATH) return serveSite(request, response);
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-cache" });
    response.end(EMPTY_PAGE);
  });
  console.log(`http://127.0.0.1:${server.address().port}/`);
  process.stdin.resume();
  process.stdin.on("end", () => process.exit(0));
}
