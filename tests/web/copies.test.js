// Two copies of the site in two folders of one origin, as the README allows: a stable one in a/
// and another build in b/. Cache names belong to the whole origin, so each copy's worker must
// keep to its own: visiting one leaves the other working offline, and a new build of a copy
// replaces that copy's earlier cache alone.
import { createHash } from "node:crypto";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { test as base, expect, collectErrors, repo, site } from "./fixtures.js";
import { solveResonance } from "./layout.js";

// The built site laid out again in a folder as another build of it: help.css says which build,
// and the worker's cache is named after that build, as the build names it after the files.
function layBuild(root, folder, build) {
  const dir = join(root, folder);
  cpSync(site, dir, { recursive: true });
  appendFileSync(join(dir, "help.css"), `/* build ${build} */\n`);
  const worker = readFileSync(join(dir, "sw.js"), "utf8");
  const hash = createHash("sha256").update(build).digest("hex").slice(0, 16);
  const renamed = worker.replace(/lumbrel-[0-9a-f]{16}/g, `lumbrel-${hash}`);
  if (renamed === worker) throw new Error("sw.js names no cache lumbrel-<hash>");
  writeFileSync(join(dir, "sw.js"), renamed);
}

const test = base.extend({
  // A server of its own, so that the origin's caches hold these copies' alone.
  copies: async ({}, use) => {
    const { serve } = await import(resolve(repo, "web/serve.mjs"));
    const root = mkdtempSync(join(tmpdir(), "lumbrel-copies-"));
    layBuild(root, "a", "a1");
    layBuild(root, "b", "b1");
    const server = await serve(root, 0);
    const origin = `http://127.0.0.1:${server.address().port}`;
    await use({
      origin,
      rebuild: (folder, build) => {
        rmSync(join(root, folder), { recursive: true });
        layBuild(root, folder, build);
      },
      helpCss: (folder) => readFileSync(join(root, folder, "help.css"), "utf8"),
    });
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    rmSync(root, { recursive: true });
  },
});

// Opens a copy and waits until its worker has filled its cache and controls the page.
async function visit(page, url) {
  await page.goto(url);
  await page.locator("html[data-ready]").waitFor();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
}

async function visitOffline(page, url) {
  await page.goto(url);
  await page.locator("html[data-ready]").waitFor();
  await solveResonance(page);
}

// What every cache of the origin holds for a copy's help.css, in any order.
function helpCssInCaches(page, url) {
  return page.evaluate(async (file) => {
    const texts = [];
    for (const key of await caches.keys()) {
      const hit = await (await caches.open(key)).match(file);
      if (hit) texts.push(await hit.text());
    }
    return texts.sort();
  }, url);
}

test("a copy in one folder still loads and calculates offline after a visit to another build in another folder", async ({ context, copies }) => {
  const page = await context.newPage();
  const errors = collectErrors(page);
  await visit(page, `${copies.origin}/a/`);
  await visit(page, `${copies.origin}/b/`);
  // Firefox offline answers from its HTTP cache what a worker's cache lacks: the caches are read
  // too, so that a lost one shows in either engine.
  expect(await helpCssInCaches(page, `${copies.origin}/a/help.css`)).toEqual([copies.helpCss("a")]);
  expect(await helpCssInCaches(page, `${copies.origin}/b/help.css`)).toEqual([copies.helpCss("b")]);
  await context.setOffline(true);
  await visitOffline(page, `${copies.origin}/a/`);
  await visitOffline(page, `${copies.origin}/b/`);
  await context.setOffline(false);
  expect([...errors.uncaught, ...errors.console], "errors on the page").toEqual([]);
});

// Caches that builds of before the scope was in the name left, "lumbrel-<hash>" alone, by the
// files they hold (none is a help.css, so that the builds' own caches are told apart by it):
// only the one that a/'s earlier worker filled goes when a/'s new build takes over.
const earlierCaches = [
  { name: "lumbrel-5e1ec7ed00000a00", files: ["a/", "a/manifest.webmanifest"], mine: true },
  { name: "lumbrel-5e1ec7ed00000b00", files: ["b/", "b/manifest.webmanifest"], mine: false },
  { name: "lumbrel-5e1ec7ed00000000", files: ["", "manifest.webmanifest"], mine: false },
  { name: "lumbrel-5e1ec7ed00000ac0", files: ["a/c/", "a/c/manifest.webmanifest"], mine: false },
  { name: "lumbrel-5e1ec7ed00000ab0", files: ["a/", "b/manifest.webmanifest"], mine: false },
];

test("a new build of a copy replaces its own earlier cache and no other copy's", async ({ context, copies }) => {
  const page = await context.newPage();
  const errors = collectErrors(page);
  const { origin } = copies;
  await visit(page, `${origin}/b/`);
  await visit(page, `${origin}/a/`);
  expect(await helpCssInCaches(page, `${origin}/a/help.css`)).toEqual([copies.helpCss("a")]);
  await page.evaluate(({ planted, origin }) => Promise.all(planted.map(async ({ name, files }) => {
    const cache = await caches.open(name);
    await Promise.all(files.map((file) => cache.put(`${origin}/${file}`, new Response(name))));
  })), { planted: earlierCaches, origin });

  copies.rebuild("a", "a2");
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
  await expect.poll(() => helpCssInCaches(page, `${origin}/a/help.css`)).toEqual([copies.helpCss("a")]);
  expect(copies.helpCss("a")).toContain("build a2");
  expect(await helpCssInCaches(page, `${origin}/b/help.css`)).toEqual([copies.helpCss("b")]);
  const kept = await page.evaluate((names) => Promise.all(names.map((name) => caches.has(name))),
    earlierCaches.map(({ name }) => name));
  expect(kept).toEqual(earlierCaches.map(({ mine }) => !mine));

  await context.setOffline(true);
  await visitOffline(page, `${origin}/a/`);
  await visitOffline(page, `${origin}/b/`);
  await context.setOffline(false);
  expect([...errors.uncaught, ...errors.console], "errors on the page").toEqual([]);
});
