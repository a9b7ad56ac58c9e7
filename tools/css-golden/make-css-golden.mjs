// Golden values for the CSS colour library, computed by colorjs.io (the colour library the CSS
// colour module's editors maintain), independently of the program's own code.
//
//   cd tools/css-golden && npm ci && npm run golden
//
// Writes one row per colour, tab-separated (a tab, line feed or backslash in the input written
// as \t, \n or \\):
//   input  alpha  inside  srgb  hsl  hwb  lab  lch  oklab  oklch  display-p3
// where each space holds three numbers separated by blanks ("none" for a hue a grey has not),
// srgb/hsl/hwb are the colour brought into sRGB by the CSS gamut mapping (colorjs's
// toGamut method "css"), the others the colour itself, and inside says whether it lay in sRGB.
//
// colorjs reads most CSS text itself. Where CSS clamps a value when it is read (rgb() channels,
// a negative hsl() saturation, lab/lch/oklab/oklch lightness, a negative chroma) and colorjs
// does not, a row gives colorjs the clamped text beside the one the program reads. color-mix()
// is computed with colorjs's own mix in the same space, hue arc and percentages (premultiplied
// alpha, percentages normalised and the alpha scaled as CSS says).
import Color from "colorjs.io";
import keywords from "colorjs.io/src/keywords.js";
import { writeFileSync } from "node:fs";

const out = process.argv[2] ?? "css-golden.tsv";

function mix(space, c1, p1, c2, p2, hue = "shorter") {
    // CSS: missing percentages, normalisation, and an alpha factor when they sum below 100%.
    if (p1 === undefined && p2 === undefined) { p1 = 50; p2 = 50; }
    else if (p1 === undefined) p1 = 100 - p2;
    else if (p2 === undefined) p2 = 100 - p1;
    const sum = p1 + p2;
    const colour = Color.mix(c1, c2, p2 / sum, { space, hue, premultiplied: true });
    if (sum < 100) colour.alpha = (Number.isNaN(colour.alpha) || colour.alpha === null ? 1 : colour.alpha) * sum / 100;
    return colour;
}

// [text the program reads, what colorjs is given (text or colour); omitted: the same text]
const cases = [
    // hex in every length and case
    ["#1a2b3c"], ["#1A2B3C"], ["#abc"], ["#ABCD"], ["#1a2b3c80"], ["#00000000"], ["#fff"],
    ["#FFFFFF"], ["#000"], ["#12345678"],
    // rgb() and rgba(): comma and space forms, percentages, none, alpha
    ["rgb(26, 43, 60)"], ["rgb(26 43 60)"], ["rgba(26, 43, 60, 0.5)"], ["rgb(26 43 60 / 50%)"],
    ["rgb(10% 20% 30%)"], ["rgb(10%, 20%, 30%, 40%)"], ["RGB(255 0 0)"], ["rgb(none 128 255)", "rgb(0 128 255)"],
    ["rgb(300 -20 128)", "rgb(255 0 128)"], ["rgb(127.5 0.25 254.75)"], ["rgb(0 0 0 / 0)"],
    ["rgba(1e2 5e1 2.5e1)"], ["rgb(  26\t43\n60  )", "rgb(26 43 60)"], ["rgb(26/**/43/**/60)", "rgb(26 43 60)"],
    ["rgb(26 43 60 / none)", "rgb(26 43 60 / 0)"],
    // hsl() and hsla(): angles, hue wrap, numbers, none
    ["hsl(210 40% 17%)"], ["hsl(210, 40%, 17%)"], ["hsla(210, 40%, 17%, 0.25)"], ["hsl(210deg 40 17)", "hsl(210 40% 17%)"],
    ["hsl(0.5turn 100% 50%)", "hsl(180 100% 50%)"], ["hsl(400grad 100% 50%)", "hsl(360 100% 50%)"], ["hsl(3rad 60% 40%)", "hsl(171.88733853924697 60% 40%)"],
    ["hsl(-120 100% 50%)", "hsl(240 100% 50%)"], ["hsl(480 100% 50%)", "hsl(120 100% 50%)"], ["hsl(1.5turn 80% 30%)", "hsl(180 80% 30%)"],
    ["hsl(none 50% 50%)", "hsl(0 50% 50%)"], ["hsl(120 -10% 50%)", "hsl(120 0% 50%)"], ["hsl(0 100% 150%)"], ["hsl(90 100% -20%)"],
    ["hsl(60 100% 50% / 0.3)"],
    // hwb()
    ["hwb(210 10% 76%)"], ["hwb(0 0% 0%)"], ["hwb(120 60% 60%)"], ["hwb(90deg 20 30)", "hwb(90 20% 30%)"], ["hwb(200 0% 0% / 40%)"],
    ["hwb(none 10% 20%)", "hwb(0 10% 20%)"],
    // lab() and lch()
    ["lab(50 20 -30)"], ["lab(50% 16% -24%)", "lab(50 20 -30)"], ["lab(17.12 -1.39 -14.56)"], ["lab(120 0 0)", "lab(100 0 0)"],
    ["lab(-5 10 10)", "lab(0 10 10)"], ["lab(60 90 90)"], ["lab(none 20 30)", "lab(0 20 30)"], ["lab(50 20 30 / 0.5)"],
    ["lch(50 30 270)"], ["lch(50% 20% 270deg)", "lch(50 30 270)"], ["lch(50 -30 270)", "lch(50 0 270)"], ["lch(70 120 40)"],
    ["lch(60 50 -90)", "lch(60 50 270)"], ["lch(60 50 450)", "lch(60 50 90)"], ["lch(60 50 none)", "lch(60 50 0)"],
    ["lch(29.2345 39.3825 20.0664)"],
    // oklab() and oklch()
    ["oklab(0.5 0.1 -0.1)"], ["oklab(50% 25% -25%)", "oklab(0.5 0.1 -0.1)"], ["oklab(1.2 0 0)", "oklab(1 0 0)"], ["oklab(0.7 0.3 0.2)"],
    ["oklch(62.8% 0.258 29.2)"], ["oklch(0.628 0.258 29.2)"], ["oklch(0.7 0.4 150)"], ["oklch(0.5 50% 0.25turn)", "oklch(0.5 0.2 90)"],
    ["oklch(0.9 0.3 100)"], ["oklch(0.2 0.2 300 / 25%)"], ["oklch(0.6 -0.1 40)", "oklch(0.6 0 40)"], ["oklch(0.6 0.1 -30)", "oklch(0.6 0.1 330)"],
    ["oklch(0.6 0.1 none)", "oklch(0.6 0.1 0)"], ["oklch(1 0 0)"], ["oklch(0 0 0)"], ["OKLCH(0.5 0.1 200)"],
    // color() in every predefined space
    ["color(srgb 0.1 0.2 0.3)"], ["color(srgb 110% -10% 50%)", "color(srgb 1.1 -0.1 0.5)"], ["color(srgb-linear 0.1 0.2 0.3)"],
    ["color(display-p3 1 0 0)"], ["color(display-p3 0 1 0)"], ["color(display-p3 0.2 0.4 0.6 / 0.5)"],
    ["color(a98-rgb 0.3 0.6 0.9)"], ["color(a98-rgb 0 1 0)"], ["color(prophoto-rgb 0.4 0.5 0.6)"], ["color(prophoto-rgb 0 0 1)"],
    ["color(rec2020 0.5 0.6 0.7)"], ["color(rec2020 1 0 0)"], ["color(xyz 0.2 0.3 0.4)"], ["color(xyz-d65 0.2 0.3 0.4)"],
    ["color(xyz-d50 0.2 0.3 0.4)"], ["color(display-p3 none 0.5 0.5)", "color(display-p3 0 0.5 0.5)"],
    // named colours and transparent
    ["transparent"], ["RebeccaPurple"], ["GREY"],
    ...Object.keys(keywords).map(name => [name]),
    // color-mix() in its interpolation spaces
    ["color-mix(in oklab, red 40%, blue)", () => mix("oklab", "red", 40, "blue")],
    ["color-mix(in srgb, red, blue)", () => mix("srgb", "red", undefined, "blue")],
    ["color-mix(in srgb-linear, #1a2b3c 25%, white)", () => mix("srgb-linear", "#1a2b3c", 25, "white")],
    ["color-mix(in lab, teal 30%, orange 30%)", () => mix("lab", "teal", 30, "orange", 30)],
    ["color-mix(in lch, red, blue)", () => mix("lch", "red", undefined, "blue")],
    ["color-mix(in lch longer hue, red, blue)", () => mix("lch", "red", undefined, "blue", undefined, "longer")],
    ["color-mix(in oklch increasing hue, oklch(0.6 0.1 300), oklch(0.6 0.1 20))", () => mix("oklch", "oklch(0.6 0.1 300)", undefined, "oklch(0.6 0.1 20)", undefined, "increasing")],
    ["color-mix(in oklch decreasing hue, oklch(0.6 0.1 300), oklch(0.6 0.1 20))", () => mix("oklch", "oklch(0.6 0.1 300)", undefined, "oklch(0.6 0.1 20)", undefined, "decreasing")],
    ["color-mix(in oklch, oklch(0.6 0.1 none), oklch(0.8 0.2 120))", () => mix("oklch", "oklch(0.6 0.1 none)", undefined, "oklch(0.8 0.2 120)")],
    ["color-mix(in oklch, white, blue)", () => mix("oklch", "white", undefined, "blue")],
    ["color-mix(in hsl, hsl(10 80% 50%) 70%, hsl(350 80% 50%))", () => mix("hsl", "hsl(10 80% 50%)", 70, "hsl(350 80% 50%)")],
    ["color-mix(in hwb, #abc, #123)", () => mix("hwb", "#abc", undefined, "#123")],
    ["color-mix(in xyz, rgb(255 0 0 / 0.5), blue)", () => mix("xyz", "rgb(255 0 0 / 0.5)", undefined, "blue")],
    ["color-mix(in display-p3, 20% red, lime)", () => mix("p3", "red", 20, "lime")],
    ["color-mix(in oklab, #1a2b3c80 50%, #fff 20%)", () => mix("oklab", "#1a2b3c80", 50, "#fff", 20)],
    ["color-mix(in rec2020, red, rgb(0 0 255 / none))", () => mix("rec2020", "red", undefined, "rgb(0 0 255 / none)")],
    ["color-mix(in oklab, color-mix(in srgb, red, yellow), blue 25%)", () => mix("oklab", mix("srgb", "red", undefined, "yellow"), undefined, "blue", 25)],
];

const fmt = v => (v === null || Number.isNaN(v) ? "none" : Number(v).toPrecision(17));
const three = coords => coords.map(fmt).join(" ");

const rows = [];
for (const [text, reference = text] of cases) {
    const colour = typeof reference === "function" ? reference() : new Color(reference);
    const alpha = colour.alpha === null || Number.isNaN(colour.alpha) ? 0 : colour.alpha;
    const srgb = colour.to("srgb");
    const inside = srgb.inGamut();
    const mapped = colour.clone().toGamut({ space: "srgb", method: "css" }).to("srgb");
    const values = [
        text.replace(/\\/g, "\\\\").replace(/\t/g, "\\t").replace(/\n/g, "\\n"), fmt(alpha), inside ? "1" : "0",
        three(mapped.coords), three(mapped.to("hsl").coords), three(mapped.to("hwb").coords),
        three(colour.to("lab").coords), three(colour.to("lch").coords), three(colour.to("oklab").coords),
        three(colour.to("oklch").coords), three(colour.to("p3").coords),
    ];
    rows.push(values.join("\t"));
}
writeFileSync(out, `# ${rows.length} colours by colorjs.io ${Color.version ?? ""}: input alpha inside srgb hsl hwb lab lch oklab oklch display-p3\n` + rows.join("\n") + "\n");
console.log(`${rows.length} rows written to ${out}`);
