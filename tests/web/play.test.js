// A flat run played by touch and a test typed through the phone keyboard's path, on the phone
// viewport.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { serve, launch, openApp, probe, waitForScreen, waitForProbe, tap, drag, centreOf, startTest } = require('./support');

let site, browser;
test.before(async () => { site = await serve(); browser = await launch(); });
test.after(async () => { await browser.close(); await site.close(); });

test('a flat run by touch, to its end panel', async () => {
  const page = await openApp(browser, site.url);
  await tap(page, '@openTraining');
  await tap(page, '@pickStyle(0)');
  await tap(page, '@pickCount(10)');
  await tap(page, '@confirmChoice');
  await waitForScreen(page, 'FlatStage');
  for (let question = 0; question < 10 && !(await probe(page, 'shown', 'endMarkerParent')); question++) {
    await tap(page, 'optionLabels[0]');
    await page.waitForFunction(() => JSON.parse(Module.ccall('tempora_probe', 'string', ['string', 'string'], ['text', 'verdictLabel'])), { timeout: 10000 });
    await tap(page, 'continueButton');
    await page.waitForFunction(() => {
      const p = (w, t) => JSON.parse(Module.ccall('tempora_probe', 'string', ['string', 'string'], [w, t]));
      return p('shown', 'endMarkerParent') || !p('text', 'verdictLabel');
    }, { timeout: 10000 });
  }
  assert.strictEqual(await probe(page, 'shown', 'endMarkerParent'), true);
  assert.deepStrictEqual(page.errors || [], []);
  await page.close();
});

test('a touch drag scrolls the reference list', async () => {
  const page = await openApp(browser, site.url);
  await tap(page, '@openReference');
  await tap(page, '@goToVerbs(2)');
  await waitForScreen(page, 'ReferenceVerbList');
  const before = await centreOf(page, 'verbButtonParent/0');
  await drag(page, before.x, before.y + 200, 0, -180);
  await page.waitForFunction((y) => {
    const r = JSON.parse(Module.ccall('tempora_probe', 'string', ['string', 'string'], ['rect', 'verbButtonParent/0']));
    return !r || (r[1] + r[3] / 2) / devicePixelRatio < y - 50;
  }, { timeout: 10000 }, before.y);
  await page.close();
});

test('a test typed through the keyboard field: letters, an accent key, a composed letter, backspace; hand-in closes the keyboard', async () => {
  const page = await openApp(browser, site.url);
  await startTest(page);
  await tap(page, 'itemSquares[0]');
  await tap(page, 'answerField');
  // The field that brings up a phone's keyboard has focus.
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'keyboard');
  await page.keyboard.type('ai ');
  await tap(page, '"é"');
  await page.keyboard.sendCharacter('t');
  await page.keyboard.sendCharacter('é');  // as a phone's keyboard composes it
  await page.keyboard.type('x');
  await page.keyboard.press('Backspace');
  await waitForProbe(page, 'text', 'answerField', 'ai été');
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'keyboard', 'the accent key kept the keyboard up');
  await tap(page, '@askHandIn');
  await tap(page, '@handIn');
  await waitForProbe(page, 'shown', 'gradePanel', true);
  assert.notStrictEqual(await page.evaluate(() => document.activeElement && document.activeElement.id), 'keyboard');
  assert.deepStrictEqual(page.errors || [], []);
  await page.close();
});

