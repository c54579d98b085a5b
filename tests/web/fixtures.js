// What every test of the page shares: a page that has loaded its calculator and fails the test
// on any uncaught error, and the panels found as a user finds them, by their names.
import { test as base, expect } from "@playwright/test";
import { fileURLToPath } from "node:url";
import { resolve } from "node:path";

export const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
export const artifacts = resolve(repo, process.env.LUMBREL_ARTIFACTS ?? "artifacts/web");
export const axePath = resolve(repo, "tests/web/node_modules/axe-core/axe.min.js");

export const test = base.extend({
  page: async ({ page }, use) => {
    const errors = [];
    page.on("pageerror", (error) => errors.push(error));
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(new Error(message.text()));
    });
    await page.goto("./");
    await page.locator("html[data-ready]").waitFor();
    await use(page);
    expect(errors, "errors on the page").toEqual([]);
  },
});
export { expect };

export function panel(page, name) {
  return page.getByRole("group", { name, exact: true });
}

// Types into a field as a user does: clear it by its CLR button or by selecting it, then key
// in the text. An empty text leaves the field empty.
export async function typeInto(field, text) {
  await field.fill("");
  if (text !== "") await field.pressSequentially(text);
}
