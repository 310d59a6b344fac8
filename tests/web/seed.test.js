// Same seed, same draws: the web build opened with ?seed=N asks the questions drive mode asks
// with --seed N after the same taps.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { serve, launch, openApp, probe, waitForScreen, tap } = require('./support');

const nativeApp = process.env.TEMPORA_BINARY || path.resolve(__dirname, '../../build/tempora');
const labels = ['verbLabel', 'optionLabels[0]', 'optionLabels[1]', 'optionLabels[2]'];
const questions = 4;

let site, browser;
test.before(async () => { site = await serve(); browser = await launch(); });
test.after(async () => { await browser.close(); await site.close(); });

function driveQuestions(seed) {
  const commands = ['tap @openTraining', 'tap @pickStyle(0)', 'tap @pickCount(10)', 'tap @confirmChoice', 'frame'];
  for (let q = 0; q < questions; q++) {
    commands.push(...labels.map((l) => `get ${l} text`), 'tap optionLabels[0]', 'tap continueButton', 'frames 30');
  }
  commands.push('quit');
  const run = spawnSync(nativeApp, ['--drive', '--seed', String(seed)], { input: commands.join('\n') + '\n', encoding: 'utf8' });
  assert.strictEqual(run.status, 0, run.stderr);
  return run.stdout.split('\n').filter((l) => l.startsWith('ok "')).map((l) => JSON.parse(l.slice(3)));
}

async function webQuestions(seed) {
  const context = await browser.createBrowserContext();
  const page = await openApp(context, site.url, undefined, `?seed=${seed}`);
  await tap(page, '@openTraining');
  await tap(page, '@pickStyle(0)');
  await tap(page, '@pickCount(10)');
  await tap(page, '@confirmChoice');
  await waitForScreen(page, 'FlatStage');
  const seen = [];
  for (let q = 0; q < questions; q++) {
    // The question shows once its options are written and no verdict is up.
    await page.waitForFunction(() => {
      const p = (t) => JSON.parse(Module.ccall('tempora_probe', 'string', ['string', 'string'], ['text', t]));
      return p('optionLabels[0]') && !p('verdictLabel');
    }, { timeout: 10000 });
    for (const l of labels) seen.push(await probe(page, 'text', l));
    await tap(page, 'optionLabels[0]');
    await tap(page, 'continueButton');
  }
  await context.close();
  return seen;
}

for (const seed of [5, 21]) {
  test(`seed ${seed}: the web build asks drive mode's questions`, async () => {
    const drive = driveQuestions(seed);
    assert.strictEqual(drive.length, questions * labels.length);
    assert.deepStrictEqual(await webQuestions(seed), drive);
  });
}
