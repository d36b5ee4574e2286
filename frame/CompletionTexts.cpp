#include "frame/CompletionTexts.h"

namespace zb {

// complimenti, livello, completato, erroriText
const TextTable<TestiPannello> kTestiPannello{{
    {"CONGRATULATIONS !!!", "COMPLETED", "LEVEL", "LEVEL ERRORS :"},            // 1 English
    {"COMPLEMENTOS !!!", "NIVEL ", "COMPLETADO", "ERRORES DE NIVEL :"},         // 2 Spanish
    {"COMPLIMENTS !!!", "NIVEAU", "TERMINÉ", "ERREURS DE NIVEAU :"},            // 3 French
    {"KOMPLIMENTE !!!", "LEVEL ", "ABGESCHLOSSEN", "LEVEL ERRORS :"},           // 4 German
    {"COMPLIMENTI !!!", "LIVELLO", "COMPLETATO", "ERRORI DEL LIVELLO :"},       // 5 Italian
    {"COMPLIMENTOS !!!", "NÍVEL", "COMPLETO", "ERROS DE NÍVEL :"},              // 6 Portuguese
    {"АКСЕССУАРЫ !!!", "УРОВЕНЬ", "ПРОЙДЕН", "ОШИБКИ УРОВНЯ :"},                // 7 Russian
    {"HÄLSNINGAR !!!", "NIVÅN", "AVKLARAD", "NIVÅFEL :"},                       // 8 Swedish
    {"恭喜!!!", "完成水平", "", "级别错误 :"},                                   // 9 Chinese
    {"おめでとう!!!", "完了したレベル", "", "レベルエラー :"},                    // 10 Japanese
}};

// complimenti, livello, completato, erroriText, totaleErroriText
const TextTable<TestiPannelloFinale> kTestiPannelloFinale{{
    {"VERY GOOD!!!", "THE EARTH", "IS SAVED", "LEVEL ERRORS :", "TOTAL ERRORS :"},                    // 1
    {"MUY BIEN!!!", "LA TIERRA", "ES SALVA", "ERRORES DE NIVEL :", "ERRORES TOTALES :"},              // 2
    {"TRES BON!!!", "LA TERRE EST ", "SAUVEGARDÉE", "ERREURS DE NIVEAU :", "ERREURS TOTALES :"},      // 3
    {"SEHR GUT!!!", "DIE ERDE ", "ist gerettet", "LEVEL ERRORS :", "GESAMTFEHLER :"},                 // 4
    {"BRAVO!!!", "LA TERRA ", "E' SALVA", "ERRORI DEL LIVELLO :", "TOTALE ERRORI :"},                 // 5
    {"MUITO BOM!!!", "A TERRA", "ESTÁ SALVA", "ERROS DE NÍVEL :", "TOTAL DE ERROS :"},                // 6
    {"ОЧЕНЬ ХОРОШО!!!", "ЗЕМЛЯ", "СПАСИТСЯ", "ОШИБКИ УРОВНЯ :", "ВСЕГО ОШИБОК :"},                   // 7
    {"MYCKET BRA!!!", "Jorden", "ÄR SPARA", "NIVÅFEL :", "SUMMA FEL :"},                              // 8
    {"很好!!!", "地球已保存", "", "级别错误 :", "总错误 :"},                                           // 9
    {"モルトベン!!!", "地球が救われる", "", "レベルエラー :", "合計エラー :"},                          // 10
}};

}  // namespace zb
