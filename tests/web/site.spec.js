// The page as a whole: its layout on a desk and on a phone, light and dark, its accessibility,
// and that it works with the network off after one visit. Screenshots go to artifacts/web.
import { mkdirSync, readFileSync } from "node:fs";
import { resolve } from "node:path";
import { test, expect, panel, typeInto, artifacts, axePath } from "./fixtures.js";

mkdirSync(artifacts, { recursive: true });

async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) {
    await page.addScriptTag({ content: readFileSync(axePath, "utf8") });
  }
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map(({ id, help, nodes }) => `${id}: ${help} (${nodes.map((n) => n.target).join(", ")})`);
}

async function solveResonance(page) {
  const res = panel(page, "Resonant Frequency");
  await typeInto(res.getByRole("textbox", { name: "Inductance (uH)" }), "10");
  await typeInto(res.getByRole("textbox", { name: "Capacitance (pF)" }), "100");
  await res.getByRole("button", { name: "Calc Res" }).click();
  await expect(res.getByRole("textbox", { name: "Frequency (Hz)" })).toHaveValue("5.032921e+006");
}

// Everyone can see and reach it: the page scrolls only up and down, and every control is at
// least 24 x 24 pixels.
async function checkFits(page, width) {
  const overflow = await page.evaluate(() => document.scrollingElement.scrollWidth);
  expect(overflow).toBeLessThanOrEqual(width);
  const small = await page.evaluate(() => [...document.querySelectorAll("input, button, select, a")]
    .filter((element) => element.offsetParent !== null)
    .map((element) => ({ id: element.id || element.textContent.trim(), box: element.getBoundingClientRect() }))
    .filter(({ box }) => box.width < 24 || box.height < 24)
    .map(({ id, box }) => `${id} ${box.width}x${box.height}`));
  expect(small).toEqual([]);
}

for (const scheme of ["light", "dark"]) {
  test(`wide screen, ${scheme}: the window's three columns`, async ({ page }) => {
    await page.emulateMedia({ colorScheme: scheme });
    await page.setViewportSize({ width: 1280, height: 800 });
    const box = async (name) => panel(page, name).boundingBox();
    const [res, xl, coil, xc, tank] = await Promise.all(["Resonant Frequency", "Inductive Reactance",
      "Coil Calculator", "Capacitive Reactance", "Tank Lumbrel"].map(box));
    expect(xl.y).toBeGreaterThan(res.y + res.height - 1);
    expect(xc.y).toBeGreaterThan(coil.y + coil.height - 1);
    expect(coil.x).toBeGreaterThan(res.x + res.width - 1);
    expect(tank.x).toBeGreaterThan(coil.x + coil.width - 1);
    expect(tank.height).toBeGreaterThan(coil.height + xc.height);
    const wire = await page.getByRole("combobox", { name: "Wire Size" }).boundingBox();
    expect(wire.y).toBeGreaterThan(xl.y + xl.height - 1);
    expect(wire.x).toBeLessThan(res.x + res.width);
    await checkFits(page, 1280);
    const ground = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    expect(ground).toBe(scheme === "dark" ? "rgb(29, 31, 33)" : "rgb(243, 243, 241)");
    await solveResonance(page);
    await page.screenshot({ path: resolve(artifacts, `lumbrel-1280x800-${scheme}.png`) });
    expect(await axeViolations(page)).toEqual([]);
  });

  test(`phone, ${scheme}: one column, no sideways scrolling, big enough to touch`, async ({ page }) => {
    await page.emulateMedia({ colorScheme: scheme });
    await page.setViewportSize({ width: 360, height: 740 });
    const names = ["Resonant Frequency", "Inductive Reactance", "Coil Calculator", "Capacitive Reactance", "Tank Lumbrel"];
    const boxes = await Promise.all(names.map((name) => panel(page, name).boundingBox()));
    for (let i = 1; i < boxes.length; ++i) {
      expect(boxes[i].y).toBeGreaterThan(boxes[i - 1].y + boxes[i - 1].height - 1);
      expect(Math.abs(boxes[i].x - boxes[0].x)).toBeLessThan(1);
    }
    await checkFits(page, 360);
    await solveResonance(page);
    await page.screenshot({ path: resolve(artifacts, `lumbrel-360x740-${scheme}.png`) });
    await page.screenshot({ path: resolve(artifacts, `lumbrel-360x740-${scheme}-full.png`), fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
    // A message fits the phone's screen too.
    await panel(page, "Resonant Frequency").getByRole("button", { name: "Calc Res" }).click();
    const message = page.getByRole("alertdialog", { name: "ERROR" });
    const box = await message.boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
    await page.screenshot({ path: resolve(artifacts, `lumbrel-360x740-${scheme}-message.png`) });
  });
}

test("axe-core finds nothing in the message, the About box and the help", async ({ page, context }) => {
  for (const scheme of ["light", "dark"]) {
    await page.emulateMedia({ colorScheme: scheme });
    await panel(page, "Resonant Frequency").getByRole("button", { name: "Calc Res" }).click();
    const message = page.getByRole("alertdialog", { name: "Error" });
    await expect(message).toBeVisible();
    expect(await axeViolations(page)).toEqual([]);
    if (scheme === "light") await page.screenshot({ path: resolve(artifacts, "lumbrel-message.png") });
    await message.getByRole("button", { name: "OK" }).click();

    await page.getByRole("button", { name: "About" }).click();
    const about = page.getByRole("dialog", { name: "About Lumbrel" });
    await expect(about).toBeVisible();
    expect(await axeViolations(page)).toEqual([]);
    if (scheme === "light") await page.screenshot({ path: resolve(artifacts, "lumbrel-about.png") });
    await about.getByRole("button", { name: "OK" }).click();
  }
  const help = await context.newPage();
  await help.goto("help.html");
  expect(await axeViolations(help)).toEqual([]);
});

test("results are announced, and the fields say their units", async ({ page }) => {
  const live = page.getByRole("status").filter({ has: page.locator("#announce") }).or(page.locator("#announce"));
  await expect(live).toHaveAttribute("aria-live", "polite");
  await solveResonance(page);
  await expect(page.locator("#announce")).toHaveText("Frequency (Hz): 5.032921e+006. Iteration status: 3.1416");
  const coil = panel(page, "Coil Calculator");
  await typeInto(coil.getByRole("textbox", { name: "Wire Spacing (inches)" }), "0.1");
  await typeInto(coil.getByRole("textbox", { name: "Desired Valu in uH" }), "10");
  await typeInto(coil.getByRole("textbox", { name: "Coil Diameter (inches)" }), "1");
  await coil.getByRole("button", { name: "CALC" }).click();
  await expect(page.locator("#announce")).toHaveText(
    "Turns: Turns = 44. Winding length (inches): Len= 4.404. Iteration status: I=8 D = 0.05");
  // Every field's name carries its unit.
  const names = await page.evaluate(() => [...document.querySelectorAll("main input")]
    .map((input) => input.labels[0].textContent));
  for (const name of names) expect(name).toMatch(/\((uH|pF|Hz|ohms|inches)\)|in uH$/);
});

test("after one visit the page loads and calculates with the network off", async ({ page, context }) => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  // The worker's list is every file the site ships.
  const listed = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((key) => key.startsWith("lumbrel-")));
    return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
  });
  const { readdirSync } = await import("node:fs");
  const site = resolve(process.env.LUMBREL_SITE_DIR ?? resolve(artifacts, "../../build/web/web/site"));
  const shipped = readdirSync(site).filter((name) => name !== "sw.js");
  expect(listed).toEqual(["", ...shipped].sort());

  await context.setOffline(true);
  await page.reload();
  await page.locator("html[data-ready]").waitFor();
  await solveResonance(page);
  await expect(page.getByRole("combobox", { name: "Wire Size" }).getByRole("option")).toHaveCount(11);
  const help = await context.newPage();
  await help.goto("help.html");
  await expect(help).toHaveTitle("Lumbrel Help");
  // The manifest names the icons that a phone puts on its home screen.
  const manifest = await page.evaluate(() => fetch("manifest.webmanifest").then((r) => r.json()));
  expect(manifest.display).toBe("standalone");
  expect(manifest.icons.map((icon) => icon.src)).toContain("lumbrel-256.png");
  await context.setOffline(false);
});
