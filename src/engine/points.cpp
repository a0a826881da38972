// Results and points: the points label and the values of the statistics.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

#include <cmath>

namespace quib {

namespace {
double prozent(std::int64_t gewonnen, std::int64_t gesamt) {
    return static_cast<double>(gewonnen) * 100.0 / static_cast<double>(gesamt);
}
} // namespace

void Game::Punkte_anzeigen() {
    if (!view_.showsTexts) return; // the label is all it changes
    double wert = Punkte;
    // The label cuts the percent; the statistics window rounds it.
    if (gesamte_partien != 0) wert += std::floor(prozent(gewonnene_partien, gesamte_partien));
    view_.showPoints(formatGanz(wert));
}

StatistikTexte Game::Statistik_Paint() {
    gesamte_partien = plus_sat(gewonnene_partien, verlorene_partien);
    StatistikTexte t;
    t.anzahl[0] = formatAnzahl(gewonnene_partien);
    t.anzahl[1] = formatAnzahl(verlorene_partien);
    t.anzahl[2] = formatAnzahl(gesamte_partien);
    if (gesamte_partien > 0) {
        double p = prozent(gewonnene_partien, gesamte_partien);
        t.anzahl[3] = formatProzent(p, Dezimaltrenner);
        t.anzahl[4] = formatGanz(Punkte + p);
        view_.showPoints(t.anzahl[4]);
    } else {
        t.anzahl[3] = t.anzahl[4] = std::string(texts::Keine_Partien);
    }
    return t;
}

ChartWerte Game::Chart_Paint() {
    gesamte_partien = plus_sat(gewonnene_partien, verlorene_partien);
    if (gesamte_partien == 0) return {};
    const double gesamt = static_cast<double>(gesamte_partien);
    return {false, static_cast<float>(static_cast<double>(gewonnene_partien) / gesamt),
            static_cast<float>(static_cast<double>(verlorene_partien) / gesamt)};
}

void Game::Statistik_Loeschen() {
    gewonnene_partien = verlorene_partien = gesamte_partien = 0;
    Punkte = 0;
    Ergebnisse_schreiben({0, 0, 0, Einsatz, Kredit, 0});
    // The window's and the chart's paint follow in the window.
}

} // namespace quib
