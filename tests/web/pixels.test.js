// The web build draws what drive mode's screenshots show, pixel for pixel within a small
// tolerance, at a phone size and at a large high-density one.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { serve, launch, openApp, waitForScreen, settled, tap } = require('./support');

const nativeApp = process.env.TEMPORA_BINARY || path.resolve(__dirname, '../../build/tempora');
const shots = process.env.TEMPORA_WEB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'tempora-web-pixels-'));

let site, browser;
test.before(async () => { site = await serve(); browser = await launch(); });
test.after(async () => { await browser.close(); await site.close(); });

// Drive mode's screenshot after the same taps.
function driveShot(size, taps, file) {
  // Two seconds of frames after the taps: every transition has ended, as on the settled page.
  const commands = taps.map((t) => `tap ${t}`).concat(['frames 120', `screenshot ${file}`, 'quit']).join('\n') + '\n';
  const run = spawnSync(nativeApp, ['--drive', '--seed', '1', '--screen', size], { input: commands, encoding: 'utf8' });
  assert.strictEqual(run.status, 0, run.stderr);
  assert.ok(!run.stdout.includes('error'), run.stdout);
}

// Pixels differing by more than 2% in any channel.
function differing(a, b) {
  const out = spawnSync('compare', ['-metric', 'AE', '-fuzz', '2%', a, b, 'null:'], { encoding: 'utf8' });
  return Number(out.stderr.trim().split(/\s/)[0]);
}

const sizes = [
  { name: '540x960', viewport: { width: 540, height: 960, deviceScaleFactor: 1 } },
  { name: '1080x2400', viewport: { width: 540, height: 1200, deviceScaleFactor: 2 } },
];
const screens = [
  { name: 'home', taps: [], scene: 'Home' },
  { name: 'verbs', taps: ['@openReference', '@goToVerbs(2)'], scene: 'ReferenceVerbList' },
  { name: 'aller', taps: ['@openReference', '@goToVerbs(2)', '"aller"'], scene: 'VerbViewer' },
  { name: 'training-setup', taps: ['@openTraining'], scene: 'StageStyle' },
];

for (const size of sizes) {
  for (const screen of screens) {
    test(`${screen.name} at ${size.name} looks as in drive mode`, async (t) => {
      const context = await browser.createBrowserContext();
      const page = await openApp(context, site.url, size.viewport, '?seed=1');
      for (const t of screen.taps) await tap(page, t);
      await waitForScreen(page, screen.scene);
      await settled(page);
      const web = path.join(shots, `web-${screen.name}-${size.name}.png`);
      const drive = path.join(shots, `drive-${screen.name}-${size.name}.png`);
      await page.screenshot({ path: web });
      driveShot(size.name, screen.taps, drive);
      const [w, h] = size.name.split('x').map(Number);
      const dims = execFileSync('identify', ['-format', '%w %h', web], { encoding: 'utf8' });
      assert.strictEqual(dims, `${w} ${h}`);
      const count = differing(web, drive);
      t.diagnostic(`${count} of ${w * h} pixels differ by more than 2%`);
      assert.ok(count <= w * h * 0.001, `${count} pixels differ (${web} against ${drive})`);
      await context.close();
    });
  }
}
