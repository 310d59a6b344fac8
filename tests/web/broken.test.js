// A broken file in the web build gives the app's own message on the page, as on the desktop,
// and never an uncaught error: the app is built with exceptions on.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve, launch, desktop } = require('./support');

let site, browser;
test.before(async () => { site = await serve(); browser = await launch(); });
test.after(async () => { await browser.close(); await site.close(); });

const cases = [
  { name: 'verb bank', file: '/assets/bank/verbs.yaml', bytes: 'verbs: [unclosed\n  - {', says: 'cannot load the verb bank' },
  { name: 'home screen layout', file: '/assets/screens/Home.yaml', bytes: 'id: [1, 2\n:\n  - ]]', says: 'cannot open the home screen' },
];

for (const c of cases) {
  test(`a broken ${c.name} gives its message`, async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(desktop);
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    // The file is spoilt once the data file is unpacked, before the app starts.
    await page.evaluateOnNewDocument((file, bytes) => {
      document.addEventListener('DOMContentLoaded', () => {
        Module.onRuntimeInitialized = () => FS.writeFile(file, bytes);
      });
    }, c.file, c.bytes);
    await page.goto(site.url);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('notice')).display !== 'none', { timeout: 30000 });
    const notice = await page.$eval('#notice', (n) => n.textContent);
    assert.ok(notice.startsWith('Tempora n’a pas pu démarrer.'), notice);
    assert.ok(notice.includes(c.says), notice);
    assert.deepStrictEqual(errors, []);
    await context.close();
  });
}
