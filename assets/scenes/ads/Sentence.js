.pragma library

// A tip is written to follow "Tip:"; alone on a card it begins a sentence.
function of(text) {
    return text.charAt(0).toLocaleUpperCase() + text.slice(1)
}
