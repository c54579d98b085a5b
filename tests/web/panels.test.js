// The panels' worked results are the tables' (tests/cases/, pressed by cases.test.js); what the
// page adds of its own is here: the wire list as the page opens with it.
import { test, expect, expectExactText } from "./fixtures.js";

test("the wire list offers #14 to #34 AWG and shows the chosen wire's diameter", async ({ page }) => {
  const list = page.getByRole("combobox", { name: "Wire Size", exact: true });
  const diameter = page.getByRole("textbox", { name: "Dia (inches)" });
  await expect.poll(() => list.getByRole("option").allTextContents()).toEqual(
    Array.from({ length: 11 }, (_, i) => `#${14 + 2 * i} AWG`));
  await expectExactText(list.locator("option:checked"), "#22 AWG");
  await expect(diameter).toHaveValue("0.0281");
  // The field is the window's read-only one: typing changes nothing.
  await diameter.press("5");
  await expect(diameter).toHaveValue("0.0281");
});
