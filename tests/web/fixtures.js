// What every test of the page shares: a page that has loaded its calculator and fails the test
// on any uncaught error, console error or policy violation, and the panels found as a user
// finds them, by their names.
//
// The same tests run in Chromium and in Firefox (playwright.config.js's two projects). Where
// Playwright drives the two differently, the difference is taken up here, once:
//   - the colour scheme: Playwright emulates it in Chromium (test.use({ colorScheme })), but
//     over WebDriver BiDi it has no way to, so Firefox is started with the scheme as a
//     preference, by two projects: "firefox" for every file but the dark scheme's, which is
//     "firefox-dark"'s (playwright.config.js);
//   - pasting: Playwright's fill inserts a text as one edit in Chromium, but types it key by
//     key over BiDi, where a megabyte would take an hour; see paste();
//   - screenshots go to artifacts/web/<engine>/.
import { test as base, expect } from "@playwright/test";
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { resolve } from "node:path";

export const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
export const artifacts = resolve(repo, process.env.LUMBREL_ARTIFACTS ?? "artifacts/web");
export const site = resolve(repo, process.env.LUMBREL_SITE_DIR ?? "build/web/web/site");
export const axePath = resolve(repo, "tests/web/node_modules/axe-core/axe.min.js");

// Any policy violation by the page, in any of its documents, is a console error, which fails the
// test, in either engine. What the test tool itself does in the page is not the page's: in
// Firefox, Playwright's screenshots put a <style> into the page and take it out again, from code
// that it evaluates there, which Firefox names "<page> line N > eval". The page can run no such
// code (its policy refuses eval), so a violation from there is the tool's. (Chromium lets a
// tool's own style through: its screenshots are no violation there.) Firefox's own notices of
// violations, which do not say whose they are, are left to this listener.
function reportPolicyViolations() {
  document.addEventListener("securitypolicyviolation", (event) => {
    if (/ > eval$/.test(decodeURIComponent(event.sourceFile))) return;
    console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI} ${event.sourceFile}`);
  });
}

// A page's uncaught errors and its console's errors, as they come. Firefox's own notice of a
// policy violation comes as a page error of the policy's name, and is left out: the page's own
// violations are reported by the listener above, and the tool's are not the page's.
export function collectErrors(page) {
  const errors = { uncaught: [], console: [] };
  page.on("pageerror", (error) => {
    if (error.name !== "Content-Security-Policy") errors.uncaught.push(error);
  });
  page.on("console", (message) => {
    if (message.type() === "error") errors.console.push(message.text());
  });
  return errors;
}

export const test = base.extend({
  page: async ({ page }, use) => {
    const errors = collectErrors(page);
    await page.addInitScript(reportPolicyViolations);
    await page.goto("./");
    await page.locator("html[data-ready]").waitFor();
    await use(page);
    expect([...errors.uncaught, ...errors.console.map((text) => new Error(text))], "errors on the page")
      .toEqual([]);
  },
});
export { expect };

export function panel(page, name) {
  return page.getByRole("group", { name, exact: true });
}

export function engineOf(page) {
  return page.context().browser().browserType().name();
}

// Types into a field as a user does: clear it by its CLR button or by selecting it, then key
// in the text. An empty text leaves the field empty.
export async function typeInto(field, text) {
  await field.fill("");
  if (text !== "") await field.pressSequentially(text);
}

// Puts a text into a field as a paste does: the field's whole text replaced in one edit. In
// Chromium that is Playwright's fill; over BiDi fill types each character as a key, so there
// the field is given the text as a paste gives it, and told so by an insertFromPaste input
// event. The page reads the field when a button is pressed, so both reach the page alike.
export async function paste(field, text) {
  if (engineOf(field.page()) !== "firefox") {
    await field.fill(text);
    return;
  }
  await field.focus();
  await field.evaluate((input, value) => {
    input.select();
    input.value = value;
    input.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste", data: value }));
  }, text);
}

// The exact text of an element, both as the document holds it and as the page shows it:
// Playwright's toHaveText and toContainText collapse white space, so they cannot tell
// "D =   0.05" from "D = 0.05", nor two lines from one. A message names what is compared.
export async function expectExactText(locator, text, message) {
  await expect.poll(() => locator.evaluate((element) => ({ text: element.textContent, shown: element.innerText })), message)
    .toEqual({ text, shown: text });
}

// A screenshot of the page in artifacts/web/<engine>/<name>.png.
export async function screenshot(page, name, options = {}) {
  const folder = resolve(artifacts, engineOf(page));
  mkdirSync(folder, { recursive: true });
  await page.screenshot({ ...options, path: resolve(folder, `${name}.png`) });
}
