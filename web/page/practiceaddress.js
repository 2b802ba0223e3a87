// A link to a series of practice: the address's parameter ?uebung=XXXX-XXX opens the series at
// the start, as if the pupil had typed its code. A code the core refuses leaves its German
// message in the error box and the plain lesson.

export const practiceParameter = 'uebung';

// The code in an address's query ("?uebung=9KRR-FE4&lang=en"), or null.
export function practiceCodeOf(search) {
    return new URLSearchParams(search).get(practiceParameter);
}

export function openPracticeFromAddress(lessonWindow, search) {
    const code = practiceCodeOf(search);
    if (code !== null) {
        lessonWindow.act((lesson) => lesson.openSeries(code));
    }
}
