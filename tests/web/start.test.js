// The web build starts in chromium and is played by touch and by mouse like the desktop app.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve, launch, openApp, probe, waitForScreen, tap, phone, desktop } = require('./support');

let site, browser;
test.before(async () => { site = await serve(); browser = await launch(); });
test.after(async () => { await browser.close(); await site.close(); });

for (const [name, viewport] of [['phone', phone], ['desktop', desktop]]) {
  test(`on the ${name} viewport: home, the reference, a verb's tables`, async () => {
    const page = await openApp(browser, site.url, viewport);
    await waitForScreen(page, 'MainScene');
    // The canvas is drawn at the device's pixel ratio, for crisp text.
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepStrictEqual(size, [viewport.width * viewport.deviceScaleFactor, viewport.height * viewport.deviceScaleFactor]);
    await tap(page, '@goToVerbos');
    await waitForScreen(page, 'SelectorVerbosCnsultaScene');
    await tap(page, '@goToVerbs(2)');
    await waitForScreen(page, 'VerbSelectorConsultaScene');
    await tap(page, '"aller"');
    await waitForScreen(page, 'VisorVerboConsultaScene');
    assert.deepStrictEqual(page.errors || [], []);
    await page.close();
  });
}

test('the log stays out of the console unless the page is opened with ?log', async () => {
  for (const [query, printed] of [['', false], ['?log', true]]) {
    const page = await browser.newPage();
    const said = [];
    page.on('console', (m) => said.push(m.text()));
    await page.setViewport(desktop);
    await page.goto(site.url + query);
    await page.waitForFunction(() => window.Module && Module.tempora && Module.tempora.firstFrameAt !== null, { timeout: 60000 });
    const kept = await page.evaluate(() => window.temporaLog.map((l) => l[1]));
    assert.ok(kept.some((l) => l.startsWith('first frame shown')), 'the buffer keeps the log');
    assert.strictEqual(said.some((l) => l.startsWith('first frame shown')), printed, `console with "${query}"`);
    await page.close();
  }
});
