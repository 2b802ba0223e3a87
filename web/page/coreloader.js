// Loads the lesson's core: Emscripten's loader (verschiebung.js) and the WebAssembly module
// (verschiebung.wasm). The module is fetched and compiled here rather than by the loader, so
// that every way it can fail ends in one error with a message for the page in its language,
// and nothing half-loaded is left running.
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
    loaderMissing: () => pageText('page.loaderMissing', loaderName),
    noConnection: () => pageText('page.noConnection', wasmName),
    httpStatus: (status) => pageText('page.httpStatus', wasmName, status),
    damaged: () => pageText('page.damaged', wasmName),
    startFailed: () => pageText('page.startFailed'),
};

async function fetchModule(url) {
    let response;
    try {
        response = await fetch(url, { credentials: 'same-origin' });
    } catch (error) {
        throw new CoreLoadError(messages.noConnection(), error);
    }
    if (!response.ok) {
        throw new CoreLoadError(messages.httpStatus(response.status));
    }
    return response;
}

// Streaming compilation needs the server to send application/wasm; any other server still
// works through the bytes.
async function compileModule(response) {
    const copy = response.clone();
    try {
        if (typeof WebAssembly.compileStreaming === 'function') {
            return await WebAssembly.compileStreaming(response);
        }
    } catch {
        // a wrong MIME type or a damaged file: the plain compilation below tells which
    }
    let bytes;
    try {
        bytes = await copy.arrayBuffer();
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
    // The loader and the module arrive and compile side by side.
    const loader = import('./verschiebung.js').catch((error) => {
        throw new CoreLoadError(messages.loaderMissing(), error);
    });
    const module = fetchModule(new URL(wasmName, import.meta.url)).then(compileModule);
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
