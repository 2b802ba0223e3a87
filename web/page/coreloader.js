// Loads the lesson's core: Emscripten's loader (verschiebung.js) and the WebAssembly module
// (verschiebung.wasm). The module's fetch and compilation are started by the page's head
// (corestart.js) rather than by the loader, and their outcome is read here, so that every way
// the core can fail ends in one error with a message for the page in its language, and
// nothing half-loaded is left running.
import { pageText } from './language.js';

export class CoreLoadError extends Error {
    constructor(message, cause) {
        super(message);
        this.name = 'CoreLoadError';
        this.cause = cause;
    }
}

const loaderName = 'verschiebung.js';
const wasmName = 'verschiebung.wasm';

const messages = {
    fileUrl: () => pageText('page.fileUrl'),
    noWebAssembly: () => pageText('page.noWebAssembly'),
    oldBrowser: () => pageText('page.oldBrowser'),
    loaderMissing: () => pageText('page.loaderMissing', loaderName),
    noConnection: () => pageText('page.noConnection', wasmName),
    httpStatus: (status) => pageText('page.httpStatus', wasmName, status),
    damaged: () => pageText('page.damaged', wasmName),
    startFailed: () => pageText('page.startFailed'),
};

// The smallest module that throws and catches as the core does, with WebAssembly's own
// exceptions: a browser that cannot compile it (before 2022) cannot run the core.
const exceptionsProbe = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00, // one type: no parameters, no results
    0x03, 0x02, 0x01, 0x00, // one function of it
    0x0d, 0x03, 0x01, 0x00, 0x00, // one exception tag of it
    0x0a, 0x08, 0x01, 0x06, 0x00, 0x06, 0x40, 0x19, 0x0b, 0x0b, // try, catch_all, end
]);

async function fetchModule(started) {
    let response;
    try {
        response = await started.response;
    } catch (error) {
        throw new CoreLoadError(messages.noConnection(), error);
    }
    if (!response.ok) {
        throw new CoreLoadError(messages.httpStatus(response.status));
    }
    return response;
}

// The module compiled while it arrived; streaming compilation needs the server to send
// application/wasm, and any other server still works through the bytes.
async function compileModule(started, response) {
    try {
        const compiled = await started.compiled;
        if (compiled) {
            return compiled;
        }
    } catch {
        // a wrong MIME type or a damaged file: the plain compilation below tells which
    }
    let bytes;
    try {
        bytes = await response.arrayBuffer();
    } catch (error) {
        throw new CoreLoadError(messages.noConnection(), error);
    }
    try {
        return await WebAssembly.compile(bytes);
    } catch (error) {
        throw new CoreLoadError(messages.damaged(), error);
    }
}

// The running core: the module object with the binding's functions.
export async function loadCore() {
    if (location.protocol === 'file:') {
        throw new CoreLoadError(messages.fileUrl());
    }
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
        throw new CoreLoadError(messages.noWebAssembly());
    }
    if (!WebAssembly.validate(exceptionsProbe)) {
        throw new CoreLoadError(messages.oldBrowser());
    }
    const started = globalThis.verschiebungCore;
    if (!started) {
        throw new CoreLoadError(messages.startFailed());
    }
    // The loader and the module arrive and compile side by side.
    const loader = import('./verschiebung.js').catch((error) => {
        throw new CoreLoadError(messages.loaderMissing(), error);
    });
    const module = fetchModule(started).then((response) => compileModule(started, response));
    const [{ default: createCoreModule }, compiled] = await Promise.all([loader, module]);

    return new Promise((resolve, reject) => {
        const fail = (error) => reject(new CoreLoadError(messages.startFailed(), error));
        createCoreModule({
            instantiateWasm(imports, receiveInstance) {
                WebAssembly.instantiate(compiled, imports).then(
                    (instance) => receiveInstance(instance, compiled),
                    (error) => reject(new CoreLoadError(messages.damaged(), error)),
                );
                return {};
            },
            onAbort: fail,
            print: (text) => console.info(text),
            printErr: (text) => console.warn(text),
        }).then(resolve, fail);
    });
}
