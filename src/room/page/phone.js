// The players' page. Without a join key in its address it only asks the player to scan the code on the
// screen. With one it joins the room over its live connection (docs/phones-protocol.md), shows the calls as
// they come, and holds the player's cards, kept on the phone through a sleep or a reload.

import { texts, say } from "./texts.js";
import { loadRoom, saveRoom, loadSwitches, saveSwitches } from "./store.js";
import { Link } from "./link.js";
import { Alerts } from "./alerts.js";
import { renderBoard, element } from "./board.js";
import { Mine } from "./mine.js";
import { readState, readYou } from "./messages.js";

const byId = (id) => document.getElementById(id);
// A join key is eight characters; anything much longer is not one.
const longestKey = 64;
const winnersShown = 3;

function fillTexts() {
  for (const shown of document.querySelectorAll("[data-text]"))
    shown.textContent = texts[shown.dataset.text];
  document.title = texts.pageTitle;
}

// Tells a screen reader, once, even when the same words come twice running.
function announce(text) {
  const region = byId("announce");
  region.textContent = "";
  window.requestAnimationFrame(() => {
    region.textContent = text;
  });
}

function play(key) {
  const board = {
    latest: byId("latest"),
    count: byId("count"),
    earlier: byId("earlier"),
    earlierBox: byId("earlier-box"),
    pattern: byId("pattern"),
    patternName: byId("pattern-name"),
    stage: byId("stage"),
    sticky: byId("sticky"),
  };
  const stored = loadRoom(key);
  let token = typeof stored.token === "string" ? stored.token : "";
  let seq = Number.isInteger(stored.seq) ? stored.seq : null;
  let state = readState(stored.state);
  let catchingUp = false;
  let sentToken = "";
  let takingCard = "";
  const winners = [];
  const alerts = new Alerts();
  const switches = loadSwitches();

  const link = new Link("ws://" + window.location.host + "/socket", {
    opened: () => join(true),
    message: (message) => {
      const handle = handlers[message.type];
      if (handle)
        handle(message);
    },
    status: (name) => showLink(name),
  });
  const mine = new Mine(
    {
      cards: byId("cards"),
      dealt: byId("dealt"),
      waiting: byId("waiting"),
      noCards: byId("no-cards"),
    },
    key, (message) => link.send(message));

  function showLink(name) {
    const words = { connecting: texts.connecting, connected: texts.connected, retrying: texts.reconnecting,
                    offline: texts.offline };
    byId("link").textContent = words[name] || "";
    byId("link").className = "link is-" + name;
  }

  function keep() {
    saveRoom(key, { token, seq, state });
  }

  // `withSeen`: the phone has the state up to `seq`, and only what came after is needed.
  function join(withSeen) {
    const message = { type: "join", key };
    if (token)
      message.token = token;
    if (withSeen && token && state && seq !== null)
      message.seen = seq;
    sentToken = token;
    link.send(message);
  }

  function catchUp() {
    catchingUp = true;
    join(true);
  }

  function show() {
    if (!state)
      return;
    const code = state.game.code;
    byId("title").textContent = state.game.title || texts.pageTitle;
    byId("code").textContent = code ? say(texts.gameCode, { code }) : "";
    renderBoard(board, state, key);
    mine.show(state);
    const name = byId("name");
    if (document.activeElement !== name)
      name.value = state.you.name;
  }

  function showStopped(text, button) {
    byId("stopped-text").textContent = text;
    byId("take-back").textContent = button;
    byId("stopped").hidden = false;
    byId("room").hidden = true;
    byId("link").textContent = "";
  }

  byId("take-back").addEventListener("click", () => {
    byId("stopped").hidden = true;
    byId("room").hidden = false;
    link.start();
  });

  // The next call or undo when it follows the last message seen (its `after`); else the phone missed something
  // and asks for the whole state.
  function inStep(message) {
    if (!state || catchingUp || !Number.isInteger(message.seq))
      return false;
    if (seq !== null && message.seq <= seq)
      return false;
    if (seq === null || message.after !== seq) {
      catchUp();
      return false;
    }
    return true;
  }

  const handlers = {
    welcome(message) {
      if (typeof message.token === "string" && message.token)
        token = message.token;
      showLink("connected");
      const newPhone = token !== sentToken;
      if (message.seq === seq && state) {
        catchingUp = false;
        // A phone the room no longer knew is a new one: it asks for its own state.
        if (newPhone)
          join(false);
      } else {
        catchingUp = true;
      }
      keep();
    },
    state(message) {
      const fresh = readState(message);
      if (!fresh || !Number.isInteger(message.seq))
        return;
      const before = state && state.calls.length ? state.calls[state.calls.length - 1] : null;
      const latest = fresh.calls.length ? fresh.calls[fresh.calls.length - 1] : null;
      state = fresh;
      seq = message.seq;
      catchingUp = false;
      keep();
      show();
      if (latest && (!before || before.n !== latest.n))
        announce(say(texts.announceCall, { text: latest.text }));
    },
    you(message) {
      const you = readYou(message);
      if (!state || !you)
        return;
      state.you = you;
      keep();
      show();
      // Taken, or waiting for the caller's approval (shown with the cards).
      if (takingCard && (you.cards.some((card) => card.number === takingCard) || you.waiting.includes(takingCard))) {
        takingCard = "";
        byId("take-form").reset();
        byId("take-answer").textContent = "";
      }
      byId("deal-answer").textContent = "";
    },
    call(message) {
      if (!inStep(message) || !Number.isInteger(message.n) || typeof message.text !== "string")
        return;
      state.calls.push({ n: message.n, text: message.text });
      state.count = Number.isInteger(message.count) ? message.count : state.calls.length;
      seq = message.seq;
      keep();
      renderBoard(board, state, key);
      mine.called(message.n);
      announce(say(texts.announceCall, { text: message.text }));
      alerts.ring();
    },
    undo(message) {
      if (!inStep(message))
        return;
      const last = state.calls[state.calls.length - 1];
      if (!last || last.n !== message.n) {
        catchUp();
        return;
      }
      state.calls.pop();
      state.count = Number.isInteger(message.count) ? message.count : state.calls.length;
      seq = message.seq;
      keep();
      renderBoard(board, state, key);
      mine.undone(last.n);
      announce(say(texts.announceUndo, { text: last.text }));
    },
    verdict(message) {
      if (typeof message.card !== "string" || typeof message.state !== "string")
        return;
      const detail = typeof message.text === "string" ? message.text : "";
      announce(mine.verdict(message.card, message.state, detail));
      if (message.state === "confirmed")
        alerts.ring();
    },
    winner(message) {
      if (typeof message.card !== "string")
        return;
      const values = { card: message.card, pattern: String(message.pattern || ""), name: String(message.name || "") };
      const text = say(values.name ? texts.winnerNamed : texts.winner, values);
      winners.unshift(text);
      winners.length = Math.min(winners.length, winnersShown);
      const list = byId("winners");
      list.replaceChildren(...winners.map((line) => element("li", "", line)));
      list.hidden = false;
      announce(text);
    },
    refused(message) {
      const reason = String(message.reason || "");
      const words = texts.refused[message.what] && texts.refused[message.what][reason];
      const text = words || (typeof message.text === "string" && message.text) || texts.refusedOther;
      if (message.what === "join" && (reason === "key" || reason === "busy")) {
        link.stop();
        showStopped(reason === "key" ? texts.wrongKey : texts.refused.take.busy, texts.tryAgain);
      } else if (reason === "join") {
        join(true);
      } else if (message.what === "take") {
        byId("take-answer").textContent = say(text, { card: takingCard });
      } else if (message.what === "deal") {
        byId("deal-answer").textContent = text;
      } else if (message.what === "bingo" && typeof message.card === "string") {
        mine.verdict(message.card, "", text);
      }
    },
    replaced() {
      link.stop();
      showStopped(texts.replaced, texts.takeBack);
    },
  };

  function onSubmit(id, send) {
    byId(id).addEventListener("submit", (event) => {
      event.preventDefault();
      send();
    });
  }

  onSubmit("take-form", () => {
    const card = byId("take-card").value.replace(/\s+/g, "");
    const code = byId("take-code").value.trim().toUpperCase();
    if (!card) {
      byId("take-card").focus();
      return;
    }
    takingCard = card;
    const sent = link.send({ type: "take", card, code });
    byId("take-answer").textContent = sent ? "" : texts.notConnected;
  });
  onSubmit("deal-form", () => {
    const sent = link.send({ type: "deal", count: Number(byId("deal-count").value) });
    byId("deal-answer").textContent = sent ? "" : texts.notConnected;
  });
  onSubmit("name-form", () => {
    link.send({ type: "name", name: byId("name").value.trim() });
    byId("name").blur();
  });

  function bindSwitch(id, name, apply) {
    const box = byId(id);
    box.checked = switches[name];
    apply(switches[name]);
    box.addEventListener("change", () => {
      switches[name] = box.checked;
      saveSwitches(switches);
      apply(box.checked);
    });
  }
  bindSwitch("auto-daub", "autoDaub", (on) => mine.setAutoDaub(on));
  bindSwitch("sound", "sound", (on) => alerts.setSound(on));
  byId("vibrate-row").hidden = !Alerts.canVibrate();
  bindSwitch("vibrate", "vibrate", (on) => alerts.setVibrate(on));
  // Sound kept on from before starts with the player's first touch, as browsers require.
  document.addEventListener("pointerdown", () => alerts.setSound(alerts.sound), { once: true });

  // The latest call stays in sight at the top while the player scrolls down to the cards.
  if (window.IntersectionObserver) {
    new IntersectionObserver((entries) => {
      board.sticky.hidden = entries[0].intersectionRatio >= 0.5;
    }, { threshold: [0, 0.5, 1] }).observe(board.latest);
  }

  byId("scan").hidden = true;
  byId("room").hidden = false;
  show();
  link.start();
}

fillTexts();
const joinKey = (new URLSearchParams(window.location.search).get("key") || "").trim();
if (joinKey && joinKey.length <= longestKey)
  play(joinKey);
