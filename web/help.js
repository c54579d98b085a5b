// Esc closes the help, as it does the desktop's help window.
document.addEventListener("keydown", (event) => {
  if (event.key === "Escape") window.close();
});
