// The live connection to the room server. It comes back by itself when it is lost: at once when the page is
// seen again or the network returns (a phone woken from its sleep should not wait), otherwise after a short
// pause that grows gently, with a random part so that a room full of phones does not knock all at once.

const retryDelays = [1000, 2000, 4000, 8000, 15000];
// A connection that neither opens nor answers in this time is taken for dead (a phone's network that slept).
const answerTime = 10000;

export class Link {
  // `handlers.opened()` is called on each new connection (and when one woken from sleep is tested),
  // `handlers.message(object)` with each message, `handlers.status(name)` with "connecting", "connected",
  // "retrying" or "offline".
  constructor(url, handlers) {
    this.url = url;
    this.handlers = handlers;
    this.socket = null;
    this.failures = 0;
    this.retryTimer = 0;
    this.answerTimer = 0;
    this.stopped = true;
    const wake = () => this.wake();
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible")
        wake();
    });
    window.addEventListener("online", wake);
    // A tab the browser froze in the background (Chrome on Android) is resumed rather than shown again.
    document.addEventListener("resume", wake);
    window.addEventListener("pageshow", (event) => {
      if (event.persisted)
        wake();
    });
    window.addEventListener("offline", () => {
      if (!this.stopped && !this.isOpen())
        this.handlers.status("offline");
    });
  }

  isOpen() {
    return this.socket !== null && this.socket.readyState === WebSocket.OPEN;
  }

  start() {
    this.stopped = false;
    this.failures = 0;
    this.connect();
  }

  // No more connections until start() (another tab holds the cards, or the key is not the game's).
  stop() {
    this.stopped = true;
    window.clearTimeout(this.retryTimer);
    window.clearTimeout(this.answerTimer);
    if (this.socket !== null) {
      const socket = this.socket;
      this.socket = null;
      socket.close();
    }
  }

  send(message) {
    if (!this.isOpen())
      return false;
    this.socket.send(JSON.stringify(message));
    return true;
  }

  // The page is seen again or the network is back: a closed connection is opened at once, an open one is
  // asked to answer, for after a sleep it may be open on this side alone.
  wake() {
    if (this.stopped)
      return;
    if (this.isOpen()) {
      this.expectAnswer();
      this.handlers.opened();
      return;
    }
    if (this.socket !== null && this.socket.readyState === WebSocket.CONNECTING)
      return;
    this.failures = 0;
    this.connect();
  }

  connect() {
    window.clearTimeout(this.retryTimer);
    if (this.socket !== null) {
      const old = this.socket;
      this.socket = null;
      old.close();
    }
    this.handlers.status("connecting");
    let socket;
    try {
      socket = new WebSocket(this.url);
    } catch (error) {
      this.retry();
      return;
    }
    this.socket = socket;
    this.expectAnswer();
    socket.addEventListener("open", () => {
      if (socket !== this.socket)
        return;
      this.expectAnswer();
      this.handlers.opened();
    });
    socket.addEventListener("message", (event) => {
      if (socket !== this.socket)
        return;
      window.clearTimeout(this.answerTimer);
      this.failures = 0;
      let message = null;
      try {
        message = JSON.parse(event.data);
      } catch (error) {
        return;
      }
      if (message && typeof message === "object" && typeof message.type === "string")
        this.handlers.message(message);
    });
    socket.addEventListener("close", () => {
      if (socket !== this.socket)
        return;
      this.socket = null;
      window.clearTimeout(this.answerTimer);
      if (!this.stopped)
        this.retry();
    });
  }

  // A connection that stays silent is closed, and so tried again.
  expectAnswer() {
    window.clearTimeout(this.answerTimer);
    this.answerTimer = window.setTimeout(() => {
      if (this.socket !== null)
        this.socket.close();
      this.socket = null;
      if (!this.stopped)
        this.retry();
    }, answerTime);
  }

  retry() {
    window.clearTimeout(this.retryTimer);
    this.handlers.status(navigator.onLine === false ? "offline" : "retrying");
    const base = retryDelays[Math.min(this.failures, retryDelays.length - 1)];
    this.failures += 1;
    this.retryTimer = window.setTimeout(() => this.connect(), base * (0.75 + Math.random() / 2));
  }
}
