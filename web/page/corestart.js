// Sets the core's WebAssembly on its way from the page's head, before the page's modules are
// read: its fetch and, where the browser can, its compilation while it arrives. The page's
// loader (coreloader.js) takes both from here and says what went wrong if either fails; this
// script says nothing, and starts nothing where the lesson cannot run (a page opened as a file,
// a browser without WebAssembly). Written for any browser that reads the page, old ones too.
(function () {
    if (!/^https?:$/.test(location.protocol) || typeof fetch !== 'function' ||
        typeof WebAssembly !== 'object') {
        return;
    }
    var response = fetch('verschiebung.wasm', { credentials: 'same-origin' });
    // A copy of the answer is compiled, so that the loader still has the bytes should
    // streaming compilation refuse the answer (a server that does not send application/wasm).
    var compiled = response.then(function (answer) {
        return answer.ok && typeof WebAssembly.compileStreaming === 'function' ?
            WebAssembly.compileStreaming(answer.clone()) : null;
    });
    // The loader reads how each ended; until it does, a failure is no unhandled one.
    response.catch(function () {});
    compiled.catch(function () {});
    window.verschiebungCore = { response: response, compiled: compiled };
})();
