// Speech in the browser: the page's own speech synthesis says the forms in French, through the
// same places as on the desktop (a viewer row, a tense's speaker), and a browser without a
// French voice says so once in the log. The page's synthesis is replaced by a recorder before
// the app loads, so what the app asked for can be read back.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve, launch, firstFrame, phone, probe, tap, waitForScreen } = require('./support');

let site, browser;
test.before(async () => { site = await serve(); browser = await launch(); });
test.after(async () => { await browser.close(); await site.close(); });

// Opens the app with a recording speech synthesis whose voices are `langs`, at `query`.
async function openWithVoices(langs, query = '?log') {
  const page = await browser.newPage();
  await page.setViewport(phone);
  page.on('pageerror', (e) => { page.errors = (page.errors || []).concat(String(e)); });
  // The page prints the app's warnings and errors to the console, with ?log its whole log.
  page.logLines = [];
  page.on('console', (m) => page.logLines.push(m.text()));
  await page.evaluateOnNewDocument((voiceLangs) => {
    window.heard = [];
    const voices = voiceLangs.map((lang) => ({ lang, name: 'voice ' + lang }));
    window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
    Object.defineProperty(window, 'speechSynthesis', {
      configurable: true,
      value: {
        getVoices: () => voices,
        cancel: () => window.heard.push({ cancel: true }),
        speak: (u) => window.heard.push({ text: u.text, lang: u.lang, rate: u.rate, voice: u.voice ? u.voice.lang : null }),
      },
    });
  }, langs);
  await page.goto(site.url + query, { waitUntil: 'load' });
  await firstFrame(page);
  return page;
}

async function openAvoir(page) {
  await tap(page, '@openReference');
  await tap(page, '@goToVerbs(0)');
  await waitForScreen(page, 'ReferenceVerbList');
  await tap(page, '"avoir"');
  await waitForScreen(page, 'VerbViewer');
}

test('a viewer row and a tense speaker speak French with the browser voice', async () => {
  const page = await openWithVoices(['en-US', 'fr-FR']);
  await openAvoir(page);
  // The browser gives no IPA: the pronunciation toggle is not offered.
  assert.strictEqual(await probe(page, 'shown', 'pronunciationToggle'), false);
  await tap(page, '@sayRow(5)');
  await page.waitForFunction(() => window.heard.some((h) => h.text === 'ils ont'), { timeout: 10000 });
  await tap(page, '@sayTense');
  await page.waitForFunction(() => window.heard.filter((h) => h.text).length === 7, { timeout: 10000 });
  const said = await page.evaluate(() => window.heard);
  assert.deepStrictEqual(page.logLines.filter((l) => l.startsWith('speech')), []);
  assert.deepStrictEqual(said.filter((h) => h.text).map((h) => h.text),
    ['ils ont', "j'ai", 'tu as', 'il a', 'nous avons', 'vous avez', 'ils ont']);
  for (const h of said.filter((x) => x.text)) {
    assert.strictEqual(h.lang, 'fr-FR');
    assert.strictEqual(h.voice, 'fr-FR');
    assert.strictEqual(h.rate, 1);
  }
  // Each row tap cuts what was being said; the tense's lines after its first are queued.
  assert.deepStrictEqual(said.map((h) => (h.cancel ? 'cancel' : 'say')),
    ['cancel', 'say', 'cancel', 'say', 'say', 'say', 'say', 'say', 'say']);
  assert.deepStrictEqual(page.errors || [], []);
  await page.close();
});

test('without a French voice the browser default still speaks, and the console says so once', async () => {
  // A warning: printed without ?log.
  const page = await openWithVoices(['en-US'], '');
  await openAvoir(page);
  await tap(page, '@sayRow(5)');
  await tap(page, '@sayRow(4)');
  await page.waitForFunction(() => window.heard.filter((h) => h.text).length === 2, { timeout: 10000 });
  const said = await page.evaluate(() => window.heard.filter((h) => h.text));
  assert.deepStrictEqual(said.map((h) => [h.text, h.lang, h.voice]), [['ils ont', 'fr-FR', null], ['vous avez', 'fr-FR', null]]);
  assert.strictEqual(page.logLines.filter((l) => l.includes('no French voice')).length, 1);
  await page.close();
});
