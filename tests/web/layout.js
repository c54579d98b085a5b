// The page's layout on a desk and on a phone, its accessibility, and its dialogs, in one colour
// scheme: site.test.js runs these in the light scheme and site-dark.test.js in the dark one (in
// Firefox a scheme is a browser of its own, and so a file of its own; see fixtures.js).
// Screenshots go to artifacts/web/<engine>/.
import { readFileSync } from "node:fs";
import { expect, panel, typeInto, axePath, screenshot } from "./fixtures.js";

// axe-core is evaluated in the page, not added as a script element: the page's policy allows no
// inline script but its own, and this way asks for none.
export async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(readFileSync(axePath, "utf8"));
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map(({ id, help, nodes }) => `${id}: ${help} (${nodes.map((n) => n.target).join(", ")})`);
}

export async function solveResonance(page) {
  const res = panel(page, "Resonant Frequency");
  await typeInto(res.getByRole("textbox", { name: "Inductance (uH)" }), "10");
  await typeInto(res.getByRole("textbox", { name: "Capacitance (pF)" }), "100");
  await res.getByRole("button", { name: "Calc Res" }).click();
  await expect(res.getByRole("textbox", { name: "Frequency (Hz)" })).toHaveValue("5.032921e+006");
}

// Everyone can see and reach it: the page scrolls only up and down, and every control is at
// least 24 x 24 pixels. The width to fit is what the screen leaves the page: Firefox's scrollbar
// takes 12 pixels of it, Chromium's headless one none.
async function checkFits(page, width) {
  const { scrollWidth, clientWidth } = await page.evaluate(() => {
    const { scrollWidth, clientWidth } = document.scrollingElement;
    return { scrollWidth, clientWidth };
  });
  expect(clientWidth).toBeLessThanOrEqual(width);
  expect(scrollWidth).toBeLessThanOrEqual(clientWidth);
  const small = await page.evaluate(() => [...document.querySelectorAll("input, button, select, a")]
    .filter((element) => element.offsetParent !== null)
    .map((element) => ({ id: element.id || element.textContent.trim(), box: element.getBoundingClientRect() }))
    .filter(({ box }) => box.width < 24 || box.height < 24)
    .map(({ id, box }) => `${id} ${box.width}x${box.height}`));
  expect(small).toEqual([]);
}

// The page is in the scheme asked for: its ground is the scheme's.
async function checkScheme(page, scheme) {
  const ground = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
  expect(ground).toBe(scheme === "dark" ? "rgb(29, 31, 33)" : "rgb(243, 243, 241)");
}

// The coil check of a worked coil, so that its figures and its drawing are on the page.
async function checkCoil(page) {
  const check = panel(page, "Coil Check");
  await typeInto(check.getByRole("textbox", { name: "Turns" }), "44");
  await typeInto(check.getByRole("textbox", { name: "Coil Diameter (inches)" }), "1");
  await typeInto(check.getByRole("textbox", { name: "Wire Spacing (inches)" }), "0.1");
  await check.getByRole("combobox", { name: "Wire Size" }).selectOption({ label: "#22 AWG" });
  await check.getByRole("button", { name: "Check" }).click();
  await expect(check.getByRole("status", { name: "Round wire (low frequency)" })).toHaveText("10.39 uH");
  await expect(check.getByRole("img")).toBeVisible();
}

export function layoutTests(test, scheme) {
  test(`wide screen, ${scheme}: the window's three columns`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 800 });
    const box = async (name) => panel(page, name).boundingBox();
    const [res, xl, coil, check, xc, tank] = await Promise.all(["Resonant Frequency", "Inductive Reactance",
      "Coil Calculator", "Coil Check", "Capacitive Reactance", "Tank Lumbrel"].map(box));
    expect(xl.y).toBeGreaterThan(res.y + res.height - 1);
    // The coil check follows the coil it opens with, in the coil's column.
    expect(check.y).toBeGreaterThan(coil.y + coil.height - 1);
    expect(Math.abs(check.x - coil.x)).toBeLessThan(1);
    expect(xc.y).toBeGreaterThan(check.y + check.height - 1);
    expect(coil.x).toBeGreaterThan(res.x + res.width - 1);
    expect(tank.x).toBeGreaterThan(coil.x + coil.width - 1);
    expect(tank.height).toBeGreaterThan(coil.height + xc.height);
    const wire = await page.getByRole("combobox", { name: "Wire Size", exact: true }).boundingBox();
    expect(wire.y).toBeGreaterThan(xl.y + xl.height - 1);
    expect(wire.x).toBeLessThan(res.x + res.width);
    await checkFits(page, 1280);
    await checkScheme(page, scheme);
    await solveResonance(page);
    await checkCoil(page);
    await screenshot(page, `lumbrel-1280x800-${scheme}`, { fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });

  test(`phone, ${scheme}: one column, no sideways scrolling, big enough to touch`, async ({ page }) => {
    await page.setViewportSize({ width: 360, height: 740 });
    const names = ["Resonant Frequency", "Inductive Reactance", "Coil Calculator", "Coil Check",
      "Capacitive Reactance", "Tank Lumbrel"];
    const boxes = await Promise.all(names.map((name) => panel(page, name).boundingBox()));
    for (let i = 1; i < boxes.length; ++i) {
      expect(boxes[i].y).toBeGreaterThan(boxes[i - 1].y + boxes[i - 1].height - 1);
      expect(Math.abs(boxes[i].x - boxes[0].x)).toBeLessThan(1);
    }
    await checkFits(page, 360);
    await checkScheme(page, scheme);
    await solveResonance(page);
    await checkCoil(page);
    await checkFits(page, 360);
    await screenshot(page, `lumbrel-360x740-${scheme}`);
    await screenshot(page, `lumbrel-360x740-${scheme}-full`, { fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
    // A message fits the phone's screen too.
    await panel(page, "Resonant Frequency").getByRole("button", { name: "Calc Res" }).click();
    const message = page.getByRole("alertdialog", { name: "ERROR" });
    const box = await message.boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
    await screenshot(page, `lumbrel-360x740-${scheme}-message`);
  });

  test(`axe-core finds nothing in the message and the About box, ${scheme}`, async ({ page }) => {
    await checkScheme(page, scheme);
    await panel(page, "Resonant Frequency").getByRole("button", { name: "Calc Res" }).click();
    const message = page.getByRole("alertdialog", { name: "Error" });
    await expect(message).toBeVisible();
    expect(await axeViolations(page)).toEqual([]);
    await screenshot(page, `lumbrel-message-${scheme}`);
    await message.getByRole("button", { name: "OK" }).click();

    await page.getByRole("button", { name: "About" }).click();
    const about = page.getByRole("dialog", { name: "About Lumbrel" });
    await expect(about).toBeVisible();
    expect(await axeViolations(page)).toEqual([]);
    await screenshot(page, `lumbrel-about-${scheme}`);
    await about.getByRole("button", { name: "OK" }).click();
  });

  test(`axe-core finds nothing in the help, ${scheme}`, async ({ page, context }) => {
    const help = await context.newPage();
    await help.goto("help.html");
    expect(await help.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches)).toBe(scheme === "dark");
    expect(await axeViolations(help)).toEqual([]);
    await screenshot(help, `help-${scheme}`);
  });
}
