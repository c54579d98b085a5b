// Browser tests of the built web page, on the system's Chromium: no browser is downloaded.
//   LUMBREL_SITE_DIR   the built site (default: build/web/web/site)
//   LUMBREL_ARTIFACTS  where screenshots go (default: artifacts/web)
//   LUMBREL_CHROMIUM   the browser (default: /usr/bin/chromium)
import { defineConfig } from "@playwright/test";
import { fileURLToPath } from "node:url";
import { resolve } from "node:path";

const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
const site = resolve(repo, process.env.LUMBREL_SITE_DIR ?? "build/web/web/site");
const port = Number(process.env.LUMBREL_WEB_PORT ?? 8731);

export default defineConfig({
  testDir: ".",
  fullyParallel: true,
  workers: 2,
  retries: 0,
  timeout: 60_000,
  reporter: [["list"]],
  outputDir: resolve(repo, "build/web-test-results"),
  webServer: {
    command: `node "${resolve(repo, "web/serve.mjs")}" "${site}" ${port}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    stdout: "ignore",
  },
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: "chromium",
    headless: true,
    chromiumSandbox: false,
    launchOptions: {
      executablePath: process.env.LUMBREL_CHROMIUM ?? "/usr/bin/chromium",
      args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    },
  },
});
