// Each panel's worked results, typed and clicked as a user does them: the texts are the
// window's, exponent digits, infinities and all.
import { test, expect, panel, typeInto, expectExactText } from "./fixtures.js";

const S = "\u0020";

const resonance = [
  { l: "10", c: "100", f: "", field: "Frequency (Hz)", text: "5.032921e+006", status: "3.1416" },
  { l: "", c: "100", f: "1000000", field: "Inductance (uH)", text: "2.53303e+002" },
  { l: "10", c: "", f: "5.032921e+006", field: "Capacitance (pF)", text: "1.00000e+002" },
  { l: "0", c: "100", f: "", field: "Frequency (Hz)", text: "1.#INF00e+000", status: "3.1416" },
  { l: "-10", c: "100", f: "", field: "Frequency (Hz)", text: "-1.#IND00e+000", status: "3.1416" },
  { l: "10", c: "", f: "0", field: "Capacitance (pF)", text: "1.#INF0e+000" },
];

for (const row of resonance) {
  test(`Resonant Frequency: L ${row.l || "blank"}, C ${row.c || "blank"}, F ${row.f || "blank"}`, async ({ page }) => {
    const res = panel(page, "Resonant Frequency");
    await typeInto(res.getByRole("textbox", { name: "Inductance (uH)" }), row.l);
    await typeInto(res.getByRole("textbox", { name: "Capacitance (pF)" }), row.c);
    await typeInto(res.getByRole("textbox", { name: "Frequency (Hz)" }), row.f);
    await res.getByRole("button", { name: "Calc Res" }).click();
    await expect(res.getByRole("textbox", { name: row.field })).toHaveValue(row.text);
    // The frequency solve shows pi in the coil panel's status box; the others leave it be.
    await expectExactText(page.getByRole("status", { name: "Iteration status" }), row.status ?? "Static");
    await expect(page.getByRole("status").filter({ hasText: row.text })).toHaveCount(1);
  });
}

const reactance = [
  { panel: "Inductive Reactance", part: "Inductance (uH)", x: "", v: "10", f: "1000000", field: "Reactance (ohms)", text: "6.283e+001" },
  { panel: "Inductive Reactance", part: "Inductance (uH)", x: "6.283e+001", v: "", f: "1000000", field: "Inductance (uH)", text: "1.000e+001" },
  { panel: "Inductive Reactance", part: "Inductance (uH)", x: "1000", v: "100", f: "", field: "Frequency (Hz)", text: "1.592e+006" },
  { panel: "Inductive Reactance", part: "Inductance (uH)", x: "", v: S, f: "1000000", field: "Reactance (ohms)", text: "0.000e+000" },
  { panel: "Inductive Reactance", part: "Inductance (uH)", x: "62.83", v: "0", f: "", field: "Frequency (Hz)", text: "1.#IOe+000" },
  { panel: "Inductive Reactance", part: "Inductance (uH)", x: "", v: "10", f: "-1000000", field: "Reactance (ohms)", text: "-6.283e+001" },
  { panel: "Capacitive Reactance", part: "Capacitance (pF)", x: "", v: "100", f: "1000000", field: "Reactance (ohms)", text: "1.592e+003" },
  { panel: "Capacitive Reactance", part: "Capacitance (pF)", x: "1.592e+003", v: "", f: "1000000", field: "Capacitance (pF)", text: "9.997e+001" },
  { panel: "Capacitive Reactance", part: "Capacitance (pF)", x: "1000", v: "", f: "1000000", field: "Capacitance (pF)", text: "1.592e+002" },
  { panel: "Capacitive Reactance", part: "Capacitance (pF)", x: "", v: "100", f: "0", field: "Reactance (ohms)", text: "1.#IOe+000" },
];

for (const row of reactance) {
  test(`${row.panel}: X ${row.x || "blank"}, ${row.part} ${JSON.stringify(row.v)}, F ${row.f || "blank"}`, async ({ page }) => {
    const group = panel(page, row.panel);
    await typeInto(group.getByRole("textbox", { name: row.part }), row.v);
    await typeInto(group.getByRole("textbox", { name: "Frequency (Hz)" }), row.f);
    await typeInto(group.getByRole("textbox", { name: "Reactance (ohms)" }), row.x);
    await group.getByRole("button", { name: "CALC" }).click();
    await expect(group.getByRole("textbox", { name: row.field })).toHaveValue(row.text);
  });
}

// The status box holds two lines; the boxes keep the formats' spaces ("Len=%6.3f",
// "I=%d\nD = %6.2f" in calc/solvers/CoilCalculator.cpp), in the document and on the screen, so the texts are
// compared exactly: toHaveText would collapse the spaces.
const coil = [
  { l: "10", d: "1", s: "0.1", turns: "Turns = 44", length: "Len= 4.404", status: "I=8\nD =   0.05" },
  { l: "1", d: "0.5", s: "0.05", turns: "Turns = 11", length: "Len= 0.560", status: "I=3\nD =   0.04" },
  { l: "5", d: "0.75", s: "0.05", turns: "Turns = 22", length: "Len= 1.148", status: "I=5\nD =   0.05" },
  { l: "", d: "1", s: "0.1", turns: "Turns = 0", length: "Len= 0.000", status: "I=1\nD =   0.00" },
  { l: "10", d: "1", s: "", turns: "Turns = 0", length: "Len=-1.#IO", status: "I=0\nD =  -1.#J" },
];

for (const row of coil) {
  test(`Coil Calculator: L ${row.l || "blank"}, D ${row.d}, S ${row.s || "blank"}`, async ({ page }) => {
    const group = panel(page, "Coil Calculator");
    await typeInto(group.getByRole("textbox", { name: "Wire Spacing (inches)" }), row.s);
    await typeInto(group.getByRole("textbox", { name: "Desired Valu in uH" }), row.l);
    await typeInto(group.getByRole("textbox", { name: "Coil Diameter (inches)" }), row.d);
    await group.getByRole("button", { name: "CALC" }).click();
    await expectExactText(group.getByRole("status", { name: "Turns" }), row.turns);
    await expectExactText(group.getByRole("status", { name: "Winding length (inches)" }), row.length);
    await expectExactText(group.getByRole("status", { name: "Iteration status" }), row.status);
  });
}

const tank = [
  { low: "530000", high: "1700000", c1: "365", l: "223.042971", c2: "39.296501" },
  { low: "3500000", high: "4000000", c1: "100", l: "4.846358", c2: "326.666667" },
  { low: "1000000", high: "2000000", c1: "100", l: "189.977219", c2: "33.333333" },
  { low: "7000000", high: "7300000", c1: "50", l: "0.832311", c2: "571.095571" },
  { low: "2000000", high: "1000000", c1: "100", l: "-189.977219", c2: "-133.333333" },
  { low: "1000000", high: "1000000", c1: "100", l: "0.000000", c2: "1.#INF00" },
  { low: "", high: "", c1: "", l: "-1.#IND00", c2: "-1.#IND00" },
];

for (const row of tank) {
  test(`Tank Lumbrel: ${row.low || "blank"} to ${row.high || "blank"} Hz, C1 ${row.c1 || "blank"}`, async ({ page }) => {
    const group = panel(page, "Tank Lumbrel");
    await typeInto(group.getByRole("textbox", { name: "Low Freq (Hz)" }), row.low);
    await typeInto(group.getByRole("textbox", { name: "High Freq (Hz)" }), row.high);
    await typeInto(group.getByRole("textbox", { name: "C1 (pF)" }), row.c1);
    await group.getByRole("button", { name: "Calculate" }).click();
    await expect(group.getByRole("textbox", { name: "L (uH)" })).toHaveValue(row.l);
    await expect(group.getByRole("textbox", { name: "C2 (pF)" })).toHaveValue(row.c2);
    // Pressing again with the same inputs writes the same texts.
    await group.getByRole("button", { name: "Calculate" }).click();
    await expect(group.getByRole("textbox", { name: "L (uH)" })).toHaveValue(row.l);
  });
}

test("the wire list offers #14 to #34 AWG and shows the chosen wire's diameter", async ({ page }) => {
  const list = page.getByRole("combobox", { name: "Wire Size", exact: true });
  const diameter = page.getByRole("textbox", { name: "Dia (inches)" });
  await expect.poll(() => list.getByRole("option").allTextContents()).toEqual(
    Array.from({ length: 11 }, (_, i) => `#${14 + 2 * i} AWG`));
  await expectExactText(list.locator("option:checked"), "#22 AWG");
  await expect(diameter).toHaveValue("0.0281");
  for (const [gauge, text] of [["#14 AWG", "0.0682"], ["#34 AWG", "0.0078"], ["#32 AWG", "0.0098"]]) {
    await list.selectOption({ label: gauge });
    await expect(diameter).toHaveValue(text);
  }
  // The field is the window's read-only one: typing changes nothing.
  await diameter.press("5");
  await expect(diameter).toHaveValue("0.0098");
});
