#pragma once

namespace text {

// A code point that belongs to the character before it and never stands on its own: a
// combining mark (an accent, a vowel sign), a joiner, a variation selector, a skin tone.
bool istAnhaengsel(char32_t zeichen);

} // namespace text
