// How the page gets its calculator: the page's head has the browser fetch lumbrel.wasm and compile
// it as it arrives, while the panels are read and drawn; a host or browser that cannot stream it
// gets it compiled from its bytes; without WebAssembly, a plain notice. A press before the
// calculator is there is answered once it is.
import { test, expect } from "@playwright/test";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { panel, typeInto, expectExactText, site } from "./fixtures.js";

// The page's uncaught errors, and what it writes to its console as errors.
function collectErrors(page) {
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  return errors;
}

const FREQUENCY = "5.032921e+006";

function resonance(page) {
  const res = panel(page, "Resonant Frequency");
  return {
    inductance: res.getByRole("textbox", { name: "Inductance (uH)" }),
    capacitance: res.getByRole("textbox", { name: "Capacitance (pF)" }),
    frequency: res.getByRole("textbox", { name: "Frequency (Hz)" }),
    calc: res.getByRole("button", { name: "Calc Res" }),
  };
}

async function calculatesResonance(page) {
  const res = resonance(page);
  await typeInto(res.inductance, "10");
  await typeInto(res.capacitance, "100");
  await res.calc.click();
  await expect(res.frequency).toHaveValue(FREQUENCY);
}

// Counts the page's calls of WebAssembly's compilers, before its first script runs.
function countCompiles() {
  self.compiles = { streaming: 0, bytes: 0 };
  const { compile, compileStreaming } = WebAssembly;
  WebAssembly.compile = (...args) => { ++self.compiles.bytes; return compile(...args); };
  if (compileStreaming) {
    WebAssembly.compileStreaming = (...args) => { ++self.compiles.streaming; return compileStreaming(...args); };
  }
}

test("the page streams its calculator from lumbrel.wasm, fetched once, and draws the tank picture with no file", async ({ page }) => {
  const requests = [];
  page.on("request", (request) => requests.push(new URL(request.url()).pathname));
  const errors = collectErrors(page);
  await page.addInitScript(countCompiles);
  await page.goto("./");
  await page.locator("html[data-ready]").waitFor();
  expect(await page.evaluate(async () => (await self.lumbrelModule) instanceof WebAssembly.Module)).toBe(true);
  expect(await page.evaluate(() => self.compiles)).toEqual({ streaming: 1, bytes: 0 });
  expect(requests.filter((path) => /\.(wasm|js)$|tank/.test(path))).toEqual(["/lumbrel.wasm"]);
  const picture = page.getByRole("img", { name: "Tank circuit: coil L1, variable capacitor C1 and fixed capacitor C2, all three in parallel" });
  expect(await picture.boundingBox()).toMatchObject({ width: 159, height: 133 });
  await calculatesResonance(page);
  expect(errors).toEqual([]);
});

// Hosts and browsers that cannot stream the module: each limit is put in place before the page's
// first script runs, and counts how often the page met it, so that a case cannot pass without
// being tried.
const wasm = readFileSync(resolve(site, "lumbrel.wasm"));
const cannotStream = [
  { name: "a host that serves lumbrel.wasm as plain bytes", limit: async (page) => {
    await page.route("**/lumbrel.wasm", async (route) => {
      await page.evaluate(() => { ++self.limitsMet; });
      await route.fulfill({ body: wasm, contentType: "application/octet-stream" });
    });
  } },
  { name: "a browser that has no streaming compile", limit: (page) => page.addInitScript(() => {
    // The page asks whether it is there: the answer is no, and the asking is counted.
    Object.defineProperty(WebAssembly, "compileStreaming", {
      configurable: true, get() { ++self.limitsMet; return undefined; },
    });
  }) },
];

for (const { name, limit } of cannotStream) {
  test(`${name} gets the calculator all the same, compiled from its bytes`, async ({ page }) => {
    await page.addInitScript(() => { self.limitsMet = 0; });
    await page.addInitScript(countCompiles);
    await limit(page);
    const errors = collectErrors(page);
    await page.goto("./");
    await page.locator("html[data-ready]").waitFor();
    expect(await page.evaluate(() => self.limitsMet)).toBeGreaterThan(0);
    expect(await page.evaluate(() => self.compiles)).toMatchObject({ streaming: 0, bytes: 1 });
    await calculatesResonance(page);
    expect(errors).toEqual([]);
  });
}

test("a browser without WebAssembly is told so, and nothing throws", async ({ page }) => {
  await page.addInitScript(() => { delete self.WebAssembly; });
  const errors = collectErrors(page);
  await page.goto("./");
  await expectExactText(page.getByRole("alert"), "Lumbrel could not start its calculator in this browser.");
  await expect(page.locator("html[data-ready]")).toHaveCount(0);
  // Nothing thrown: the console has the page's own report of why, for a bug report.
  expect(errors).toHaveLength(1);
  expect(errors[0].startsWith("Lumbrel's calculator could not start: Error: this browser has no WebAssembly")).toBe(true);
});

test("a press while the calculator is still on its way is answered once it is there", async ({ page }) => {
  const errors = collectErrors(page);
  let arrive;
  const arrived = new Promise((resolve) => { arrive = resolve; });
  await page.route("**/lumbrel.wasm", async (route) => {
    await arrived;
    await route.continue();
  });
  await page.goto("./", { waitUntil: "domcontentloaded" });
  const res = resonance(page);
  await typeInto(res.inductance, "10");
  await typeInto(res.capacitance, "100");
  await res.calc.click();
  // Not ready, and nothing answered yet: the press waits for the calculator.
  await expect(page.locator("html[data-ready]")).toHaveCount(0);
  await expect(res.frequency).toHaveValue("");
  arrive();
  await expect(res.frequency).toHaveValue(FREQUENCY);
  await expect(page.locator("html[data-ready]")).toHaveCount(1);
  expect(errors).toEqual([]);
});

// The panels may be drawn before the page's script has wired them. A press on a Calc button in
// that time is made here, by the page's own click event, from the moment the button is read; the
// init script records whether its form had a submit listener yet, so that the case is really the
// early one.
test("a press on a panel drawn before the page's script has run is answered once the page can calculate", async ({ page }) => {
  const errors = collectErrors(page);
  await page.addInitScript(() => {
    self.early = { pressed: false, wired: false };
    const addEventListener = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type, ...rest) {
      if (type === "submit" && this instanceof HTMLFormElement) self.early.wired = true;
      return addEventListener.call(this, type, ...rest);
    };
    const observer = new MutationObserver(() => {
      const button = document.querySelector("#resonance button[type=submit]");
      if (!button) return;
      observer.disconnect();
      self.early.wiredWhenPressed = self.early.wired;
      document.getElementById("res-l").value = "10";
      document.getElementById("res-c").value = "100";
      button.click();
      self.early.pressed = true;
    });
    observer.observe(document, { childList: true, subtree: true });
  });
  await page.goto("./");
  await page.locator("html[data-ready]").waitFor();
  expect(await page.evaluate(() => self.early)).toEqual({ pressed: true, wired: true, wiredWhenPressed: false });
  await expect(resonance(page).frequency).toHaveValue(FREQUENCY);
  expect(errors).toEqual([]);
});
