'use strict';
// Times the npm package lindenmayer's iterate() on the two words of
// growthplot's rewriting benchmark and sets the figures beside growthplot's
// own, read from the JSON of growthplot_bench run by the same script.
//   node lindenmayer_iterate.js OURS.json
const fs = require('fs');
const LSystem = require('lindenmayer');

const ours = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const oursMs = (name) => {
  const b = ours.benchmarks.find((x) => x.name === name);
  if (!b) throw new Error(`${name} missing from growthplot_bench output`);
  const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[b.time_unit];
  return { real: b.real_time * scale, cpu: b.cpu_time * scale };
};

const systems = [
  { name: 'KochIsland10', axiom: 'F--F--F', productions: { F: 'F+F--F+F', G: 'G' }, characters: 7340032, f: 3145728 },
  { name: 'Plant3_10', axiom: 'F', productions: { F: 'G-((F)+F)+G(+GF)-F', G: 'GG' }, characters: 6464679, f: 1048576 },
];
const runs = 5;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (x) => (x >= 100 ? x.toFixed(0) : x >= 10 ? x.toFixed(1) : x.toFixed(2));

let failed = false;
console.log(`lindenmayer ${require('lindenmayer/package.json').version}, node ${process.version}, median of ${runs} runs`);
console.log('word          | lindenmayer iterate() ms | growthplot rewrite ms (cpu) | ratio (wall) | memcpy ms | rewrite/memcpy');
for (const s of systems) {
  const times = [];
  let word = '';
  for (let i = 0; i < runs; ++i) {
    const system = new LSystem({ axiom: s.axiom, productions: s.productions });
    const t0 = process.hrtime.bigint();
    word = system.iterate(10);
    const t1 = process.hrtime.bigint();
    times.push(Number(t1 - t0) / 1e6);
  }
  // The same word as growthplot builds: its length and its number of F.
  let f = 0;
  for (let i = 0; i < word.length; ++i) if (word.charCodeAt(i) === 70) ++f;
  if (word.length !== s.characters || f !== s.f) {
    console.log(`${s.name}: lindenmayer gave ${word.length} characters with ${f} F, expected ${s.characters} and ${s.f}`);
    failed = true;
    continue;
  }
  const peer = median(times);
  const rewrite = oursMs(`BM_Rewrite/${s.name}`);
  const memcpy = oursMs(`BM_MemcpyFinalWord/${s.name}`);
  console.log(
    `${s.name.padEnd(13)} | ${fmt(peer).padStart(24)} | ${(fmt(rewrite.real) + ' (' + fmt(rewrite.cpu) + ')').padStart(27)} | ` +
      `${fmt(peer / rewrite.real).padStart(12)} | ${fmt(memcpy.real).padStart(9)} | ${fmt(rewrite.real / memcpy.real).padStart(14)}`,
  );
}
process.exit(failed ? 1 : 0);
