#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/ResourceTables.h"
#include "res/SumpadResources.h"

namespace res {

namespace {

// Pictures: one character a pixel, keyed by the palette; '.' is transparent.

// The application: a ledger sheet with figures and a green plus.
constexpr std::string_view appPalette[] = {
    "k=202020",  // outline
    "w=FFFFFF",  // paper
    "s=7F7F7F",  // shadow
    "f=C8C8C8",  // folded corner
    "h=2E6EB8",  // title band
    "b=A9C8EE",  // ruling
    "r=D83A3A",  // margin
    "n=23314F",  // figures
    "G=14602A",  // plus outline
    "g=2FA84F",  // plus
    "l=8FE0A0",  // plus highlight
};
// clang-format off
constexpr std::string_view appRows[] = {
    "................................",
    "...kkkkkkkkkkkkkkkkkk...........",
    "...kwwwwwwwwwwwwwwwwkk..........",
    "...kwwwwwwwwwwwwwwwwkfk.........",
    "...kwhhhhhhhhhhhhhhwkffk........",
    "...kwhhhhhhhhhhhwwwwkfffk.......",
    "...kwwwwwwwwwwwwwwwwkkkkkk......",
    "...kwwwwwwwwwwwwwwwwwwwwwks.....",
    "...kwwwwrwwwwwwwwbwwwwwwwks.....",
    "...kbbbbrbbbbbbbbbbbbbbbbks.....",
    "...kwnnwrwwwnnnnwbwwwnnnwks.....",
    "...kwwwwrwwwwwwwwbwwwwwwwks.....",
    "...kbbbbrbbbbbbbbbbbbbbbbks.....",
    "...kwnnwrwwwwnnnwbwwwwnnwks.....",
    "...kwwwwrwwwwwwwwbwwwwwwwks.....",
    "...kbbbbrbbbbbbbbbbbbbbbbks.....",
    "...kwnnwrwwwnnnnwbwwnnnnwks.....",
    "...kwwwwrwwwwwwwwbwwwwwwwks.....",
    "...kbbbbrbbbbbbbbbbbbbGGGGGGG...",
    "...kwnnwrwwwwwnnwbwwwnGglllgG...",
    "...kwwwwrwwwwwwwwbwwwwGgggggG...",
    "...kbbbbrbbbbbbbbbbGGGGgggggGGGG",
    "...kwnnwrwwwnnnnwbwGgggggggggggG",
    "...kwwwwrwwwwwwwwbwGlllggggggggG",
    "...kbbbbrbbbbbbbbbbGgggggggggggG",
    "...kwnnwrwwwwnnnwbwGgggggggggggG",
    "...kwwwwrwwwwwwwwbwGgggggggggggG",
    "...kbbbbrbbbbbbbbbbGGGGgggggGGGG",
    "...kwwwwrwwwwwwwwbwwwwGgggggG...",
    "...kkkkkkkkkkkkkkkkkkkGgggggG...",
    ".....sssssssssssssssssGGGGGGG...",
    "................................",
};
// clang-format on

// OK and Done buttons: a check mark.
constexpr std::string_view checkPalette[] = {
    "G=14602A",  // outline
    "g=2FA84F",  // check mark
};
// clang-format off
constexpr std::string_view checkRows[] = {
    "................",
    "................",
    "............GG..",
    "...........GggG.",
    "..........GgggG.",
    ".........GggggG.",
    "........GGgggG..",
    "..GG....GgggG...",
    ".GggG..GgggGG...",
    ".GgggGGggggG....",
    ".GggggGgggG.....",
    "..GggggggG......",
    "...GggggG.......",
    "....GggGG.......",
    ".....GGG........",
    "................",
};
// clang-format on

// Print button: a printer with a printed page.
constexpr std::string_view printerPalette[] = {
    "k=202020",  // outline
    "w=FFFFFF",  // paper
    "d=808080",  // shade
    "m=C0C0C0",  // body
    "e=E6E6E6",  // light edge
    "n=23314F",  // printed lines
    "g=1FC040",  // power light
    "s=A0A0A0",  // paper going in
};
// clang-format off
constexpr std::string_view printerRows[] = {
    "....kkkkkkkk....",
    "....kwwwwwwk....",
    "....kwsssswk....",
    "....kwssswwk....",
    "....kwwwwwwk....",
    "kkkkkkkkkkkkkkkk",
    "keeeeeeeeeeeggdk",
    "kemmmmmmmmmmmmdk",
    "kemkkkkkkkkkkmdk",
    "kemkkkkkkkkkkmdk",
    "kddkwwwwwwwwkddk",
    "kkkkwnnnnnnwkkkk",
    "...kwwwwwwwwk...",
    "...kwnnnnnwwk...",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
};
// clang-format on

// Growth worksheet: sales bars that rise year by year, with an arrow climbing over them.
constexpr std::string_view growthPalette[] = {
    "k=202020",  // axes
    "G=14602A",  // bar outline
    "g=2FA84F",  // bars
    "l=8FE0A0",  // bar highlight
    "a=D83A3A",  // arrow
};
// clang-format off
constexpr std::string_view growthRows[] = {
    "................................",
    "................................",
    "....................aaaaaaaa....",
    ".....................aaaaaaa....",
    "..k...................aaaaaa....",
    "..k....................aaaaa....",
    "..k.....................aaaa....",
    "..k...................aaaaaa....",
    "..k..................aaa........",
    "..k................GaaaGG.......",
    "..k................aaaggG.......",
    "..k...............aaagggG.......",
    "..k..............aaalgggG.......",
    "..k............aaa.GlgggG.......",
    "..k...........aaa..GlgggG.......",
    "..k.........GaaaGG.GlgggG.......",
    "..k.........aaaggG.GlgggG.......",
    "..k........aaagggG.GlgggG.......",
    "..k......aaaGlgggG.GlgggG.......",
    "..k.....aaa.GlgggG.GlgggG.......",
    "..k....aaa..GlgggG.GlgggG.......",
    "..k..GaaaGG.GlgggG.GlgggG.......",
    "..k..aaaggG.GlgggG.GlgggG.......",
    "..k.aaagggG.GlgggG.GlgggG.......",
    "..k.aGlgggG.GlgggG.GlgggG.......",
    "..k..GlgggG.GlgggG.GlgggG.......",
    "..k..GlgggG.GlgggG.GlgggG.......",
    "..k..GlgggG.GlgggG.GlgggG.......",
    "..k..GGGGGG.GGGGGG.GGGGGG.......",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    "................................",
    "................................",
};
// clang-format on

// Discounting worksheet: a price tag marked with a percent sign.
constexpr std::string_view discountingPalette[] = {
    "k=202020",  // outline
    "y=F2C94C",  // tag
    "r=C0392B",  // percent sign
};
// clang-format off
constexpr std::string_view discountingRows[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...........kkkkkkkkkkkkkkkk.....",
    "...........kyyyyyyyyyyyyyyk.....",
    "...........kyyyyyyyyyyyyyyk.....",
    "..........kyyrrrryyyyyrryyk.....",
    ".........kyyyryyryyyyrryyyk.....",
    "........kyyyyryyryyyrryyyyk.....",
    ".......kyyyyyrrrryyrryyyyyk.....",
    "......kyyyyyyyyyyyrryyyyyyk.....",
    ".....kyyyyyyyyyyyrryyyyyyyk.....",
    "....kyykkyyyyyyyrryyyyyyyyk.....",
    "...kyyk..kyyyyyrryyyyyyyyyk.....",
    "....kyykkyyyyyrryyyyyyyyyyk.....",
    ".....kyyyyyyyrryyyyyyyyyyyk.....",
    "......kyyyyyrryyyyyyrrrryyk.....",
    ".......kyyyrryyyyyyyryyryyk.....",
    "........kyrryyyyyyyyryyryyk.....",
    ".........rryyyyyyyyyrrrryyk.....",
    "..........kyyyyyyyyyyyyyyyk.....",
    "...........kyyyyyyyyyyyyyyk.....",
    "...........kyyyyyyyyyyyyyyk.....",
    "...........kkkkkkkkkkkkkkkk.....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

// Car expense worksheet: a car with a coin, the deduction it earns.
constexpr std::string_view carExpensePalette[] = {
    "K=202020",  // outline
    "r=C8312E",  // body
    "l=E86A60",  // body highlight
    "d=7A1A18",  // door line and bumper
    "b=A9D4F5",  // windows
    "y=FFE066",  // headlight
    "o=FF8C1A",  // tail light
    "k=262626",  // tyres
    "m=B0B0B0",  // hubs
    "C=8A6A00",  // coin rim and dollar sign
    "c=F2C230",  // coin
    "s=6E6E6E",  // road
    "w=F0F0F0",  // road marking
};
// clang-format off
constexpr std::string_view carExpenseRows[] = {
    "................................",
    ".........................CCC....",
    ".......................CCcCcCC..",
    ".......................CcCCCcC..",
    "......................CccCccccC.",
    "......................CcccCcccC.",
    "......................CccccCccC.",
    ".......................CcCCCcC..",
    ".......................CCcCcCC..",
    ".........KKKKKKKKKKKKK...CCC....",
    "........KrrrrrrrrrrrrrK.........",
    "........KbbbbbbrbbbbbrK.........",
    ".......KrbbbbbbrbbbbbrrK........",
    ".......KbbbbbbbrbbbbbbrK........",
    "......KrbbbbbbbrbbbbbbrrK.......",
    "......KbbbbbbbbrbbbbbbbrK.......",
    "..KKKKrrrrrrrrrrrrrrrrrrrKKKKK..",
    ".KrrrrrrrrrrrrrdrrrrrrrrrrrrrrK.",
    ".KrlllllllllllldlllllllllllllrK.",
    ".KoorrrrkrrrrrrdrrrrrrrkrrrryyK.",
    ".KoorrkkkkkrrrrdrrrrrkkkkkrryyK.",
    ".KrrrkkkkkkkrrrdrrrrkkkkkkkrrrK.",
    ".KrrrkkmmmkkrrrdrrrrkkmmmkkrrrK.",
    ".KddkkkmmmkkkddddddkkkmmmkkkddK.",
    "..KK.kkmmmkk.KKKKKK.kkmmmkk.KK..",
    ".....kkkkkkk........kkkkkkk.....",
    "......kkkkk..........kkkkk......",
    "........k..............k........",
    "................................",
    "ssssssssssssssssssssssssssssssss",
    ".www...www...www...www...www....",
    "................................",
};
// clang-format on

// Income splitting worksheet: the owner hands a coin to the child.
constexpr std::string_view incomeSplittingPalette[] = {
    "K=202020",  // outline
    "f=F2C8A0",  // faces
    "h=5A3A1E",  // hair
    "u=2E6EB8",  // the owner's shirt
    "g=2FA84F",  // the child's shirt
    "n=23314F",  // trousers
    "C=8A6A00",  // coin rim and dollar sign
    "c=F2C230",  // coin
    "s=6E6E6E",  // ground
};
// clang-format off
constexpr std::string_view incomeSplittingRows[] = {
    "................................",
    "................................",
    "......KKKKKKK...................",
    ".....KhhhhhhhK..................",
    ".....KhhhhhhhK..................",
    ".....KfffffffK..................",
    ".....KfffffffK..................",
    ".....KfffffffK..................",
    "......KfffffK...................",
    ".......KfffK....................",
    ".....KKKKKKKKK........KKKKK.....",
    "...KKuuuuuuuuuKK.....KhhhhhK....",
    "..KuuuuuuuuuuuuuK....KhhhhhK....",
    "..KuuuuuuuuuuuuuCCC..KfffffK....",
    "..KuuuuuuuuuuuuCcCcC.KfffffK....",
    "..KuuuuuuuuuuuuCcCcC.KfffffK....",
    "..KuuuuuuuuuuuuCcCcC..KfffK.....",
    "..KuuuuuuuuuuuuuCCC..KKKKKKK....",
    "..KuuuuuuuuuuuKK...KKgggggggKK..",
    "..KuuuuuuuuuuuK...KgggggggggggK.",
    "...KKuuuuuuuuuK...KgggggggggggK.",
    "....KuuuuuuuuuK...KgggggggggggK.",
    ".....KnnnKnnnK....KgggggggggggK.",
    ".....KnnnKnnnK....KgggggggggggK.",
    ".....KnnnKnnnK.....KKgggggggKK..",
    ".....KnnnKnnnK.......KnnKnnK....",
    ".....KnnnKnnnK.......KnnKnnK....",
    ".....KnnnKnnnK.......KnnKnnK....",
    ".....KnnnKnnnK.......KnnKnnK....",
    ".....KnnnKnnnK.......KnnKnnK....",
    "ssssssssssssssssssssssssssssssss",
    "................................",
};
// clang-format on

// Break-even point worksheet: a chart whose sales line climbs from nothing and
// crosses the costs line, which starts at the fixed costs; the crossing is marked.
constexpr std::string_view breakEvenPalette[] = {
    "k=202020",  // outline
    "w=FFFFFF",  // paper
    "s=7F7F7F",  // shadow
    "b=A9C8EE",  // grid
    "a=23314F",  // axes
    "f=8A6D3B",  // fixed costs
    "r=D83A3A",  // costs
    "g=2FA84F",  // sales
    "K=5A4500",  // marker outline
    "y=F2C200",  // marker
    "Y=FFF2A0",  // marker highlight
};
// clang-format off
constexpr std::string_view breakEvenRows[] = {
    "................................",
    "................................",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "..kwwwwwwwwwwwwwwwwwwwwwwwwwk...",
    "..kwwwwwwwwwwwwwwwwwwwwwwwwwks..",
    "..kwwwawwwwwwwwwwwwwwwwwwgwwks..",
    "..kwwaaawwwwbwwwwwbwwwwwggwwks..",
    "..kwwwawwwwwwwwwwwwwwwwggwwwks..",
    "..kwwwabwbwbbbwbwbbbwbggbbwwks..",
    "..kwwwawwwwwwwwwwwwwwggwwwwwks..",
    "..kwwwawwwwwbwwwwwbwggwwbwwwks..",
    "..kwwwawwwwwwwwwwwwggwwwwrrwks..",
    "..kwwwawwwwwbwwwwwggwwwrrrrwks..",
    "..kwwwawwwwwwwwwwggwwrrrrrwwks..",
    "..kwwwabwbwbbbwbggbrrrrrbbwwks..",
    "..kwwwawwwwwKKKggrrrrwwwwwwwks..",
    "..kwwwawwwwKyyyKrrrwwwwwbwwwks..",
    "..kwwwawwwwKyYyKrwwwwwwwwwwwks..",
    "..kwwwawwwrKyyyKwwbwwwwwbwwwks..",
    "..kwwwawrrrgKKKwwwwwwwwwwwwwks..",
    "..kwwwarrrggbbwbwbbbwbwbbbwwks..",
    "..kwwwarrggwffwffwffwffwffwwks..",
    "..kwwwawggwwbwwwwwbwwwwwbwwwks..",
    "..kwwwaggwwwwwwwwwwwwwwwwwwwks..",
    "..kwwwagwwwwbwwwwwbwwwwwbawwks..",
    "..kwwwaaaaaaaaaaaaaaaaaaaaawks..",
    "..kwwwwwwwwwwwwwwwwwwwwwwawwks..",
    "..kwwwwwwwwwwwwwwwwwwwwwwwwwks..",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkks..",
    "....ssssssssssssssssssssssssss..",
    "................................",
    "................................",
};
// clang-format on

constexpr resources::IconResource icons[] = {
    {IDI_SUMPAD, 32, 32, appPalette, appRows},
    {IDI_BUTTON_DONE, 16, 16, checkPalette, checkRows},
    {IDI_BUTTON_PRINT, 16, 16, printerPalette, printerRows},
    {IDI_GROWTH, 32, 32, growthPalette, growthRows},
    {IDI_DISCOUNTING, 32, 32, discountingPalette, discountingRows},
    {IDI_CAR_EXPENSE, 32, 32, carExpensePalette, carExpenseRows},
    {IDI_INCOME_SPLITTING, 32, 32, incomeSplittingPalette, incomeSplittingRows},
    {IDI_BREAKEVEN, 32, 32, breakEvenPalette, breakEvenRows},
};

}  // namespace

std::span<const resources::IconResource> iconTable() { return icons; }

}  // namespace res
