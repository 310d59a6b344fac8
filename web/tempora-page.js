// The page around the app: it loads the learner's store from IndexedDB before the app starts
// and copies it back whenever the app changed it, lets only one tab write the store, prints the
// diagnostic log's warnings and errors to the console and its info lines (which name right
// answers) only when the page was opened with ?log, bridges a hidden text field to the app's text input so that phones show their
// keyboard, turns the browser's Back into the app's back key, and registers the service
// worker that lets the app start offline.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const printInfo = params.has('log');
  const canvas = document.getElementById('canvas');
  const field = document.getElementById('keyboard');
  const notice = document.getElementById('notice');
  const lines = [];
  window.temporaLog = lines;

  // SDL key codes the app knows (a phone's back button is SDLK_AC_BACK).
  const keyCodes = {
    Backspace: 8, Tab: 9, Enter: 13, Escape: 27,
    ArrowRight: 0x4000004f, ArrowLeft: 0x40000050, Home: 0x4000004a, End: 0x4000004d,
  };
  const backKey = 0x4000010e;
  // The hidden field always holds this one character, so that a keyboard's delete has
  // something to delete and says so.
  const sentinel = ' ';

  // The notice takes its own strip above the app, which is laid out again below it.
  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'block';
    document.documentElement.style.setProperty('--notice', notice.offsetHeight + 'px');
    window.dispatchEvent(new Event('resize'));
  }

  const tempora = {
    storeOwner: false,
    flushing: false,
    flushes: 0,
    presents: 0,  // frames the app drew; none while nothing changes
    turns: 0,  // turns the app ran; none while its screen is settled, until input or a due moment
    screen: '',
    firstFrameAt: null,
    keyboardWanted: false,

    log(level, line) {
      lines.push([level, line]);
      if (line.startsWith('first frame shown') && tempora.firstFrameAt === null)
        tempora.firstFrameAt = performance.now();
      if (level === 'error') console.error(line);
      else if (level === 'warning') console.warn(line);
      else if (printInfo) console.log(line);
    },

    // Copies the store to IndexedDB; the app presents nothing while this runs.
    flushStore() {
      tempora.flushing = true;
      FS.syncfs(false, (error) => {
        tempora.flushing = false;
        tempora.flushes++;
        if (error) {
          tempora.log('error', 'the store could not be saved to IndexedDB: ' + error);
          showNotice('Tes résultats n’ont pas pu être enregistrés sur cet appareil.');
        }
      });
    },

    screenShown(name) {
      tempora.screen = name;
    },

    showKeyboard(x, y, w, h) {
      tempora.keyboardWanted = true;
      Object.assign(field.style, { left: x + 'px', top: y + 'px', width: Math.max(w, 1) + 'px', height: Math.max(h, 1) + 'px' });
      field.value = sentinel;
      field.setSelectionRange(1, 1);
      if (document.activeElement !== field) field.focus({ preventScroll: true });
    },

    hideKeyboard() {
      tempora.keyboardWanted = false;
      field.blur();
    },

    running: false,

    started() {
      tempora.running = true;
      bridgeKeyboard();
      bridgeBack();
      // A touch or click runs its turn at once, inside the event: a phone opens its keyboard
      // only for a field focused while the finger's own event is handled.
      // (Not for a mouse: SDL hears a mouse's release on the document, after the canvas.)
      canvas.addEventListener('touchend', () => Module._tempora_turn_now());
    },
  };

  function sendText(text) {
    if (text) Module.ccall('tempora_text', null, ['string'], [text]);
  }

  function bridgeKeyboard() {
    field.addEventListener('keydown', (e) => {
      if (e.isComposing || !(e.key in keyCodes)) return;
      e.preventDefault();
      Module._tempora_key(keyCodes[e.key]);
    });
    field.addEventListener('input', (e) => {
      if (e.isComposing) return;  // the composed letter comes with compositionend
      if (e.inputType && e.inputType.startsWith('delete')) Module._tempora_key(keyCodes.Backspace);
      else sendText(field.value.startsWith(sentinel) ? field.value.slice(1) : field.value);
      field.value = sentinel;
      field.setSelectionRange(1, 1);
    });
    field.addEventListener('compositionend', (e) => {
      sendText(e.data);
      field.value = sentinel;
      field.setSelectionRange(1, 1);
    });
    // Keys pressed while no field wants text (Escape, say) reach the app from the page.
    window.addEventListener('keydown', (e) => {
      if (e.target === field || !(e.key in keyCodes)) return;
      e.preventDefault();
      Module._tempora_key(keyCodes[e.key]);
    });
  }

  // The browser's Back is the app's back key; it leaves the page only from the home screen.
  function bridgeBack() {
    history.pushState({ tempora: true }, '');
    window.addEventListener('popstate', () => {
      if (tempora.screen === 'Home') {
        history.back();
        return;
      }
      history.pushState({ tempora: true }, '');
      Module._tempora_key(backKey);
    });
  }

  // Only one tab writes the store: two would each copy their own over the other's.
  function claimStore() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('tempora-store', { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        // Held for as long as the page lives.
        return lock ? new Promise(() => {}) : undefined;
      });
    });
  }

  function readOnly(folder) {
    for (const name of FS.readdir(folder)) {
      if (name !== '.' && name !== '..') FS.chmod(folder + '/' + name, 0o444);
    }
    FS.chmod(folder, 0o555);
  }

  function loadStore() {
    ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = '#canvas';  // the page passes keys in itself
    FS.mkdir('/store');
    FS.mount(IDBFS, {}, '/store');
    addRunDependency('store');
    claimStore().then((owner) => {
      tempora.storeOwner = owner;
      if (!owner) showNotice('Tempora est déjà ouvert dans un autre onglet');
      FS.syncfs(true, (error) => {
        if (error) tempora.log('error', 'the store could not be read from IndexedDB: ' + error);
        // Another tab writes the store: this one opens it for reading only, and the app says
        // that its new results cannot be kept.
        if (!owner) readOnly('/store');
        removeRunDependency('store');
      });
    });
  }

  const args = [];
  if (/^\d+$/.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));

  window.Module = {
    canvas,
    tempora,
    arguments: args,
    preRun: [loadStore],
    // An app that could not start says why, instead of leaving a blank page.
    postRun: [() => {
      if (tempora.running) return;
      const errors = lines.filter((l) => l[0] === 'error');
      const why = errors.length ? errors[errors.length - 1][1] : '';
      showNotice('Tempora n’a pas pu démarrer. ' + why);
    }],
    print: (line) => tempora.log('info', line),
    printErr: (line) => tempora.log('error', line),
  };

  // A page restored from the browser's page cache would share the store with a live tab.
  window.addEventListener('pageshow', (e) => { if (e.persisted) location.reload(); });

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((error) => tempora.log('error', 'no service worker: ' + error));
})();
