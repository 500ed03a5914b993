// The points of a LAS file as an outside reader (@loaders.gl/las) reads them: one JSON array of
// [x, y, z, intensity, classification, [red, green, blue]] per point, colours as the high bytes.
// Run with NODE_PATH naming the node_modules folder that holds the package.
const {readFileSync} = require('fs');
const {parse} = require('@loaders.gl/core');
const {LASLoader} = require('@loaders.gl/las');
(async () => {
const bytes = readFileSync(process.argv[2]);
const data = await parse(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length), LASLoader,
                         {las: {shape: 'mesh', fp64: true, skip: 1, colorDepth: 16}, worker: false});
const a = data.attributes;
const n = a.POSITION.value.length / 3;
const out = [];
for (let i = 0; i < n; ++i)
  out.push([a.POSITION.value[3*i], a.POSITION.value[3*i+1], a.POSITION.value[3*i+2],
            a.intensity ? a.intensity.value[i] : -1, a.classification ? a.classification.value[i] : -1,
            a.COLOR_0 ? Array.from(a.COLOR_0.value.slice(4*i, 4*i+3)) : []]);
console.log(JSON.stringify(out));
})();
