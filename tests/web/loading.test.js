// How the page gets its calculator: compiled from the hex that the page carries, as the end of
// its body is read, where the browser allows it; otherwise the asynchronous way; and without
// WebAssembly, a plain notice. A press before the page can calculate is answered once it can.
import { test, expect } from "@playwright/test";
import { panel, typeInto, expectExactText } from "./fixtures.js";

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

test("the page compiles its calculator and draws the tank picture as it is read, fetching no file for them", async ({ page }) => {
  const requests = [];
  page.on("request", (request) => requests.push(new URL(request.url()).pathname));
  const errors = collectErrors(page);
  await page.goto("./");
  await page.locator("html[data-ready]").waitFor();
  expect(await page.evaluate(() => self.lumbrelModule instanceof WebAssembly.Module)).toBe(true);
  expect(requests.filter((path) => /\.(wasm|js)$|tank/.test(path))).toEqual([]);
  const picture = page.getByRole("img", { name: "Tank circuit: coil L1, variable capacitor C1 and fixed capacitor C2, all three in parallel" });
  expect(await picture.boundingBox()).toMatchObject({ width: 159, height: 133 });
  await calculatesResonance(page);
  expect(errors).toEqual([]);
});

// The page's thread refuses to compile, as some browsers' do for a large module: the page must
// then wait for the asynchronous compile.
function refuseCompileOnThePageThread() {
  const Module = WebAssembly.Module;
  function RefusingModule() {
    ++self.limitsMet;
    throw new RangeError("WebAssembly.Module(): compiling on the main thread is not allowed");
  }
  RefusingModule.prototype = Module.prototype;
  RefusingModule.imports = Module.imports;
  WebAssembly.Module = RefusingModule;
}

// Older browsers: each limit is put in place before the page's first script runs, and counts
// how often the page met it, so that a case cannot pass without being tried.
const olderBrowsers = [
  { name: "will not compile on the page's thread", limit: refuseCompileOnThePageThread },
  { name: "has no hex decoder", limit: () => {
    // The page asks whether the decoder is there: the answer is no, and the asking is counted.
    Object.defineProperty(Uint8Array, "fromHex", { configurable: true, get() { ++self.limitsMet; return undefined; } });
  } },
];

for (const { name, limit } of olderBrowsers) {
  test(`a browser that ${name} gets the calculator all the same`, async ({ page }) => {
    await page.addInitScript(() => { self.limitsMet = 0; });
    await page.addInitScript(limit);
    const errors = collectErrors(page);
    await page.goto("./");
    await page.locator("html[data-ready]").waitFor();
    expect(await page.evaluate(() => self.limitsMet)).toBeGreaterThan(0);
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

// Where the calculator comes by the asynchronous compile, the panels are wired before it is
// there; here the compile is held until the test lets it finish.
test("a press while the calculator is still being compiled is answered once it is there", async ({ page }) => {
  await page.addInitScript(() => { self.limitsMet = 0; });
  await page.addInitScript(refuseCompileOnThePageThread);
  await page.addInitScript(() => {
    const compile = WebAssembly.compile;
    let finish;
    self.compileHeld = new Promise((resolve) => { finish = resolve; });
    self.finishCompile = finish;
    WebAssembly.compile = (...args) => self.compileHeld.then(() => compile(...args));
  });
  const errors = collectErrors(page);
  await page.goto("./");
  const res = resonance(page);
  await typeInto(res.inductance, "10");
  await typeInto(res.capacitance, "100");
  await res.calc.click();
  // Not ready, and nothing answered yet: the press waits for the calculator.
  await expect(page.locator("html[data-ready]")).toHaveCount(0);
  await expect(res.frequency).toHaveValue("");
  // The wire row is already whole: its list comes with the page, not from the calculator.
  const list = page.getByRole("combobox", { name: "Wire Size", exact: true });
  await expect(list.getByRole("option")).toHaveCount(11);
  await expectExactText(list.locator("option:checked"), "#22 AWG");
  await expect(page.getByRole("textbox", { name: "Dia (inches)" })).toHaveValue("0.0281");
  await page.evaluate(() => self.finishCompile());
  await expect(res.frequency).toHaveValue(FREQUENCY);
  await expect(page.locator("html[data-ready]")).toHaveCount(1);
  expect(await page.evaluate(() => self.limitsMet)).toBeGreaterThan(0);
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
