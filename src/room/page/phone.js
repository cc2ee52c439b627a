// With a join key in the address, the page opens its live connection on the same origin; without one it only
// asks the player to scan the code on the screen.
"use strict";

(function () {
  const key = new URLSearchParams(window.location.search).get("key");
  if (!key)
    return;
  const status = document.getElementById("status");
  const socket = new WebSocket("ws://" + window.location.host + "/socket");
  socket.addEventListener("open", function () {
    status.textContent = "Connected to the game.";
  });
  socket.addEventListener("close", function () {
    status.textContent = "Not connected. Scan the code on the screen to join.";
  });
})();
