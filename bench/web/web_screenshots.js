// Writes screenshots of the web build on the phone viewport (390x844 at scale 3) into a folder:
// home, the reference, a verb's tables, a flat run, the test with its keyboard field, the
// results, the second-tab notice, and home turned to landscape.
// Usage (after scripts/build-web.sh and npm ci in tests/web): node bench/web/web_screenshots.js DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { serve, launch, openApp, waitForScreen, settled, tap, startTest, phone } = require('../../tests/web/support');

async function main() {
  const dir = path.resolve(process.argv[2] || 'web-shots');
  fs.mkdirSync(dir, { recursive: true });
  const server = await serve();
  const browser = await launch();
  const context = await browser.createBrowserContext();
  const page = await openApp(context, server.url, phone, '?seed=21');
  const shot = async (name) => {
    await settled(page);
    await page.screenshot({ path: path.join(dir, `web-phone-${name}.png`) });
    console.log(path.join(dir, `web-phone-${name}.png`));
  };
  await waitForScreen(page, 'Home');
  await shot('home');
  await tap(page, '@openReference');
  await tap(page, '@goToVerbs(2)');
  await waitForScreen(page, 'ReferenceVerbList');
  await shot('reference');
  await tap(page, '"aller"');
  await waitForScreen(page, 'VerbViewer');
  await shot('verb');
  await page.goto(server.url + '?seed=21');
  await page.waitForFunction(() => window.Module && Module.tempora && Module.tempora.firstFrameAt !== null);
  await tap(page, '@openTraining');
  await tap(page, '@pickStyle(0)');
  await tap(page, '@pickCount(10)');
  await tap(page, '@confirmChoice');
  await waitForScreen(page, 'FlatStage');
  await tap(page, 'optionLabels[0]');
  await shot('flat-run');
  await page.goto(server.url + '?seed=21');
  await page.waitForFunction(() => window.Module && Module.tempora && Module.tempora.firstFrameAt !== null);
  await startTest(page);
  await tap(page, 'itemSquares[0]');
  await tap(page, 'answerField');
  await page.keyboard.type('ai ');
  await tap(page, '"é"');
  await page.keyboard.type('t');
  await shot('test-typing');
  await tap(page, '@askHandIn');
  await tap(page, '@handIn');
  await shot('test-grade');
  await tap(page, '@openResults');
  await waitForScreen(page, 'Results');
  await shot('results');
  const second = await openApp(context, server.url, phone);
  await second.screenshot({ path: path.join(dir, 'web-phone-second-tab.png') });
  console.log(path.join(dir, 'web-phone-second-tab.png'));
  await second.close();
  await page.bringToFront();
  await page.setViewport({ ...phone, width: 844, height: 390 });
  await page.waitForFunction(() => Module.canvas.width === 844 * 3);
  await shot('results-landscape');
  await context.close();
  await browser.close();
  await server.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
