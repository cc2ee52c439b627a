// A short tone and a buzz on each call, only when the player turns them on: a hall is no place for a page
// that makes noise by itself.

export class Alerts {
  constructor() {
    this.sound = false;
    this.vibrate = false;
    this.audio = null;
  }

  static canVibrate() {
    return typeof navigator.vibrate === "function";
  }

  // Called from the switch's own tap: browsers let a page make sound only after the player touched it.
  setSound(on) {
    this.sound = on;
    if (on && this.audio === null) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (Context)
        this.audio = new Context();
    }
    if (on && this.audio !== null && this.audio.state === "suspended")
      this.audio.resume();
  }

  setVibrate(on) {
    this.vibrate = on && Alerts.canVibrate();
  }

  ring() {
    if (this.vibrate)
      navigator.vibrate(150);
    if (!this.sound || this.audio === null)
      return;
    const start = this.audio.currentTime;
    const tone = this.audio.createOscillator();
    const volume = this.audio.createGain();
    tone.frequency.value = 880;
    volume.gain.setValueAtTime(0.0001, start);
    volume.gain.exponentialRampToValueAtTime(0.3, start + 0.02);
    volume.gain.exponentialRampToValueAtTime(0.0001, start + 0.25);
    tone.connect(volume);
    volume.connect(this.audio.destination);
    tone.start(start);
    tone.stop(start + 0.3);
  }
}
