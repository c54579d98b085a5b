// The page's local server (web/serve.mjs), which scripts/web.sh, these tests and the page's
// benchmark serve the site with: a request it cannot read gets 400 and the server goes on
// serving, and no request reaches a file outside the site. It runs in a process of its own here,
// started as scripts/web.sh starts it, so that a fault that ends it ends only this test's server.
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { connect } from "node:net";
import { resolve } from "node:path";
import { test, expect } from "@playwright/test";
import { repo, site } from "./fixtures.js";

async function startServer() {
  const child = spawn(process.execPath, [resolve(repo, "web/serve.mjs"), site, "0"],
    { stdio: ["ignore", "pipe", "inherit"] });
  const origin = await new Promise((done, fail) => {
    let said = "";
    child.stdout.on("data", (chunk) => {
      said += chunk;
      const address = said.match(/http:\/\/127\.0\.0\.1:\d+/);
      if (address) done(address[0]);
    });
    child.once("exit", (code) => fail(new Error(`web/serve.mjs exited with ${code} before serving`)));
  });
  return { child, origin };
}

// The status of a request for a target sent byte for byte as written: an HTTP client would
// resolve "..", and a URL parser would reject what the server is to be shown. null if the
// connection ends with no status line.
function statusOf(origin, target) {
  const { hostname, port } = new URL(origin);
  return new Promise((done, fail) => {
    let reply = "";
    const socket = connect(Number(port), hostname, () =>
      socket.end(`GET ${target} HTTP/1.1\r\nHost: ${hostname}\r\nConnection: close\r\n\r\n`));
    socket.on("data", (chunk) => { reply += chunk; });
    socket.on("error", fail);
    socket.on("close", () => {
      const status = reply.match(/^HTTP\/1\.1 (\d{3}) /);
      done(status ? Number(status[1]) : null);
    });
  });
}

let server;
test.beforeAll(async () => { server = await startServer(); });
test.afterAll(() => { server.child.kill(); });

// Each target is followed by a request for the page, which must still be served whole.
const targets = [
  // Escapes that spell no UTF-8 text: the path cannot be decoded.
  ["/%E0%A4%A", 400],
  ["/%", 400],
  ["/%ZZ", 400],
  ["/help.html%C0", 400],
  // An absolute target that is no URL.
  ["http://[::1/", 400],
  // Out of the site, as a path or as escapes: the URL's own ".." stays inside, a decoded one is
  // refused.
  ["/../../etc/passwd", 404],
  ["/%2e%2e/%2e%2e/etc/passwd", 404],
  ["/%2e%2e%2f%2e%2e%2fetc%2fpasswd", 403],
  ["/..%2f..%2f..%2f..%2fetc%2fpasswd", 403],
  ["/%00", 404],
  ["/index.html%00", 404],
];

test("a request the server cannot read gets 400 and the server goes on serving; none leaves the site", async ({ request }) => {
  const page = readFileSync(resolve(site, "index.html"));
  for (const [target, status] of targets) {
    expect(await statusOf(server.origin, target), target).toBe(status);
    const after = await request.get(`${server.origin}/`);
    expect(after.status(), `the page after ${target}`).toBe(200);
    expect((await after.body()).equals(page), `the page after ${target}`).toBe(true);
  }
  expect(server.child.exitCode).toBeNull();
});
