// Browser tests of the built web page, on the system's Chromium and Firefox ESR: no browser is
// downloaded. Playwright drives Debian's Firefox over WebDriver BiDi (its "moz-firefox" channel).
//   LUMBREL_SITE_DIR   the built site (default: build/web/web/site)
//   LUMBREL_ARTIFACTS  where screenshots go (default: artifacts/web)
//   LUMBREL_CHROMIUM   Chromium (default: /usr/bin/chromium)
//   LUMBREL_FIREFOX    Firefox (default: /usr/bin/firefox-esr)
import { defineConfig } from "@playwright/test";
import { fileURLToPath } from "node:url";
import { resolve } from "node:path";

const repo = resolve(fileURLToPath(new URL(".", import.meta.url)), "../..");
const site = resolve(repo, process.env.LUMBREL_SITE_DIR ?? "build/web/web/site");
const port = Number(process.env.LUMBREL_WEB_PORT ?? 8731);

function firefox(name, files, colorScheme) {
  return {
    name,
    ...files,
    use: {
      browserName: "firefox",
      channel: "moz-firefox",
      launchOptions: {
        executablePath: process.env.LUMBREL_FIREFOX ?? "/usr/bin/firefox-esr",
        // 0 dark, 1 light, whatever the desktop's theme.
        firefoxUserPrefs: { "layout.css.prefers-color-scheme.content-override": colorScheme },
      },
    },
  };
}

export default defineConfig({
  testDir: ".",
  fullyParallel: true,
  workers: 2,
  // Once in several hundred runs headless Chromium has stopped painting frames in the middle of a
  // test (a click then waits for ever for the button to hold still); it never recurred in 172
  // runs of the same tests. A test that fails twice fails the run, and a retried one is reported
  // as flaky, so a fault of the page still shows.
  retries: 1,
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
    headless: true,
  },
  projects: [
    {
      name: "chromium",
      use: {
        browserName: "chromium",
        chromiumSandbox: false,
        launchOptions: {
          executablePath: process.env.LUMBREL_CHROMIUM ?? "/usr/bin/chromium",
          args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync"],
        },
      },
    },
    // Firefox's colour scheme is a preference of the browser: Playwright cannot emulate one over
    // BiDi. Every file runs in a light browser but the dark scheme's, which has a dark one.
    firefox("firefox", { testIgnore: /-dark\.test\.js$/ }, 1),
    firefox("firefox-dark", { testMatch: /-dark\.test\.js$/ }, 0),
  ],
});
