// The headless Chromium that the page's benchmarks measure in: Debian's, or the one named by
// LUMBREL_CHROMIUM, driven through tests/web's playwright-core, with nothing of its own running
// in the background to blur the figures.
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";

const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");

export function launchChromium() {
  const require = createRequire(resolve(repo, "tests/web/package.json"));
  const { chromium } = require("playwright-core");
  return chromium.launch({
    executablePath: process.env.LUMBREL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    chromiumSandbox: false,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
}
