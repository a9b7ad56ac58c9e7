#pragma once

// Tooltips ("hints") appear this many milliseconds after the pointer comes to rest.
void installHintPause(int milliseconds);
