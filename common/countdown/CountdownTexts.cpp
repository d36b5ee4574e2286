#include "common/countdown/CountdownTexts.h"

namespace zb {

// giustoText, haiPersoText, ricominciaText
const TextTable<TestiCountdown> kTestiCountdown{{
    {"CORRECT !!!", "YOU LOSE !!!", "RESTART"},              // 1 English
    {"CORRECTO !!!", "TÚ PIERDES !!!", "REINICIAR"},         // 2 Spanish
    {"CORRECT !!!", "TU AS PERDU !!!", "REDÉMARRER"},        // 3 French
    {"RICHTIG !!!", "DU VERLIERST !!!", "NEUSTART"},         // 4 German
    {"CORRETTO !!!", "HAI PERSO !!!", "RICOMINCIA"},         // 5 Italian
    {"CORRIGIR !!!", "VOCÊ PERDEU !!!", "REINICIAR"},        // 6 Portuguese
    {"ВЕРНЫЙ !!!", "ТЫ ПРОИГРАЛА !!!", "НАЧАТЬ СНОВА"},      // 7 Russian
    {"KORREKT !!!", "DU FÖRLORADE !!!", "BÖRJA OM"},         // 8 Swedish
    {"正确 !!!", "你输了 !!!", "重新开始"},                   // 9 Chinese
    {"正しい !!!", "あなたが失う !!!", "再起動"},             // 10 Japanese
}};

}  // namespace zb
