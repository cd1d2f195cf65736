/*
 * Lays out the movie's root timeline by placing library symbols, by name, on its page frames.
 * build() creates the definition and labels its frames, then one function per page fills a single
 * frame, taking spots and optional pieces from the kit's layout. Each of them stacks its clips
 * through a Stacker of its own, so the order of the put calls is the stacking order and moving a
 * call changes what covers what.
 */
#include "RootTimeline.h"

#include "SymbolKit.h"

namespace zorvik {

namespace {

// Gives each clip the next depth on one frame, counting from 1, so a clip put later stands above
// the earlier ones. A piece that is left out leaves no gap: whatever follows moves down by one.
class Stacker {
public:
    Stacker(rt::ClipDefinition& def, int frame) : def_(def), frame_(frame) {}

    void put(const std::string& symbol, const std::string& name, const Spot& spot = {},
             std::vector<rt::Filter> filters = {})
    {
        rt::Placement p = SymbolKit::at(++depth_, symbol, name, spot);
        p.filters = std::move(filters);
        def_.place(frame_, p);
    }

private:
    rt::ClipDefinition& def_;
    int frame_;
    int depth_ = 0;
};

// Called before anything else is put on a frame, so the scenes take depths 1 to 3, beneath the
// page. Level 1 stands at x = -2700, level 3 at -4100.
void offStageScenes(Stacker& s)
{
    // Never seen: the scenes stand far left of the stage.
    for (int level = 1; level <= 3; ++level)
        s.put("bg" + std::to_string(level), "", {-2000.0 - 700.0 * level, 0});
}

void startPage(SymbolKit& kit, rt::ClipDefinition& def)
{
    const StartPageLayout& S = kit.layout.start;
    Stacker s(def, RootTimeline::StartPage);
    if (S.scenesOffStage)
        offStageScenes(s);
    s.put("start.background", "");
    s.put("start.titles", "");
    s.put("start.start_btn", "start_btn", S.start.at);
    s.put("start.dummyFocus", "dummyFocus", {277.4, -30});
}

void gamePage(SymbolKit& kit, rt::ClipDefinition& def)
{
    const GamePageLayout& G = kit.layout.game;
    Stacker s(def, RootTimeline::GamePage);
    if (G.scenesOffStage)
        offStageScenes(s);
    s.put("game.mbg_cont", "mbg_cont");
    s.put("game.cont_mc", "cont_mc", {0, 0, 1.0010, 1.0012});
    s.put("game.mask_mc", "mask_mc", G.mask);
    s.put("game.lens", "lens", G.lens);
    s.put("game.bar", "");
    if (!G.stripAboveControls)
        s.put("game.strip", "");
    // Clips hit1, hit2 and so on take their left edges from the table in order; number 10 alone
    // sits 0.55 px lower than the rest. An empty row places nothing.
    for (size_t i = 0; i < G.numberRow.size(); ++i) {
        const int n = int(i) + 1;
        s.put("game.row" + std::to_string(n), "hit" + std::to_string(n), {G.numberRow[i], n == 10 ? 486.8 : 486.25});
    }
    s.put("game.pause_btn", "pause_btn", G.pause);
    s.put("game.mute_btn", "mute_btn", G.mute);
    s.put("game.pcont_mc", "pcont_mc", G.pcont);
    s.put("game.refpoint", "refpoint", G.refpoint);
    s.put("game.disptime", "disptime", G.disptime);
    if (G.walkThrough)
        s.put("game.walkThrough", "walkThrough_mc", G.walkThrough->at);
    // The other half of the choice made before the number row: just one of the two tests passes,
    // so the strip is placed once.
    if (G.stripAboveControls)
        s.put("game.strip", "");
    s.put("game.levelmsg", "levelmsg", G.levelmsg.at);
    s.put("game.nxlevelmsg", "nxlevelmsg", G.nxlevelmsg.at);
    if (G.timeOverMsg)
        s.put("game.timeOverMsg", "timeOverMsg", G.timeOverMsg->at);
    if (G.instrMsg)
        s.put("game.instrMsg", "instrMsg", G.instrMsg->at);
    s.put("game.tipMsg", "tipMsg", G.tipMsg, {rt::Filter::dropShadow(3, 45, QColor(0, 0, 0, 110), 4)});
    s.put("game.gamecomp", "gamecomp", G.gamecomp.at);
    s.put("game.logo", "", G.logo);
    // Put last, so it covers the whole stack of the page, messages and logo included.
    s.put("game.pauseBg", "pauseBg", G.pauseBg);
}

void aboutPage(SymbolKit& kit, rt::ClipDefinition& def)
{
    Stacker s(def, RootTimeline::AboutGame);
    s.put("about.background", "");
    s.put("about.rules", "");
    s.put("about.ply_btn", "ply_btn", kit.layout.about.ply.at);
}

void gameOverPage(SymbolKit& kit, rt::ClipDefinition& def)
{
    Stacker s(def, RootTimeline::GameOver);
    s.put("gameover.gPage", "gPage", kit.layout.gameOver.gPage);
    s.put("gameover.blackFrame", "");
}

} // namespace

std::shared_ptr<rt::ClipDefinition> RootTimeline::build(SymbolKit& kit)
{
    auto def = std::make_shared<rt::ClipDefinition>(6);
    def->setLabel(StartPage, "startpage");
    def->setLabel(GamePage, "gamepage");
    def->setLabel(LevelUpPage, "levelUpPage");
    def->setLabel(AboutGame, "aboutGame");
    def->setLabel(GameOver, "gameover");
    startPage(kit, *def);
    gamePage(kit, *def);
    aboutPage(kit, *def);
    gameOverPage(kit, *def);
    return def;
}

} // namespace zorvik
