<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="popup.gotIt">
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message id="popup.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="popup.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="popup.letsPlay">
        <source>Let’s play</source>
        <translation>Vamos jogar</translation>
    </message>
    <message id="popup.points">
        <source>points</source>
        <translation>pontos</translation>
    </message>
    <message id="popup.starsToPoints">
        <source>stars → points</source>
        <translation>estrelas → pontos</translation>
    </message>
    <message id="popup.gameStart.title">
        <source>Welcome to Pelko!</source>
        <translation>Bem-&#x2060;vindo ao Pelko!</translation>
    </message>
    <message id="popup.gameStart">
        <source>You play blue, the computer red. In turn, you both make words with the letters of the shared rack. Each letter scores a point, and the first to 25 wins. The computer starts.</source>
        <translation>Você joga de azul, o computador de vermelho. Cada um na sua vez forma palavras com as letras do suporte comum. Cada letra vale um ponto, e quem chegar primeiro a 25 vence. O computador começa.</translation>
    </message>
    <message id="popup.getStarPlayer.title">
        <source>You’re gathering stars!</source>
        <translation>Você está juntando estrelas!</translation>
    </message>
    <message id="popup.getStarPlayer">
        <source>A letter on a star cell earns you a star. Keep it for a vortex: a word on a vortex turns your stars into points.</source>
        <translation>Uma letra em uma casa de estrela lhe dá uma estrela. Guarde-&#x2060;a para um vórtice: uma palavra em um vórtice transforma suas estrelas em pontos.</translation>
    </message>
    <message id="popup.getStarAI.title">
        <source>The computer gathers stars</source>
        <translation>O computador junta estrelas</translation>
    </message>
    <message id="popup.getStarAI">
        <source>Stars wait for a vortex: whoever covers one turns their stars into points. Reach a vortex before the computer does!</source>
        <translation>As estrelas esperam um vórtice: quem cobrir um transforma suas estrelas em pontos. Chegue a um vórtice antes do computador!</translation>
    </message>
    <message id="popup.getStarVortexPlayer.title">
        <source>You cash your stars!</source>
        <translation>Você converte suas estrelas!</translation>
    </message>
    <message id="popup.getStarVortexPlayer">
        <source>Your word covers a vortex: all your stars turn into points at once. Then the board starts afresh.</source>
        <translation>Sua palavra cobre um vórtice: todas as suas estrelas viram pontos na hora. Depois o tabuleiro recomeça.</translation>
    </message>
    <message id="popup.getStarVortexAI.title">
        <source>The computer cashes its stars</source>
        <translation>O computador converte as estrelas dele</translation>
    </message>
    <message id="popup.getStarVortexAI">
        <source>Its word covers a vortex: all its stars turn into points at once. Then the board starts afresh.</source>
        <translation>A palavra dele cobre um vórtice: todas as estrelas dele viram pontos na hora. Depois o tabuleiro recomeça.</translation>
    </message>
    <message id="popup.getVortex.title">
        <source>Vortex!</source>
        <translation>Vórtice!</translation>
    </message>
    <message id="popup.getVortex">
        <source>A word on a vortex cell turns the mover’s stars into points. Then both sides lose their stars, and the board, the rack and the bag start afresh.</source>
        <translation>Uma palavra em uma casa de vórtice transforma em pontos as estrelas de quem a jogou. Depois os dois perdem as estrelas; o tabuleiro, o suporte e o saco voltam ao início.</translation>
    </message>
    <message id="popup.avatarTutorial.title">
        <source>Your profile</source>
        <translation>Seu perfil</translation>
    </message>
    <message id="popup.avatarTutorial">
        <source>Tap your avatar above the board to see your games, your wins and your badges.</source>
        <translation>Toque no seu avatar acima do tabuleiro para ver suas partidas, vitórias e insígnias.</translation>
    </message>
    <message id="popup.errorNoAd.title">
        <source>No video available</source>
        <translation>Nenhum vídeo disponível</translation>
    </message>
    <message id="popup.errorNoAd">
        <source>There is no video to watch right now. Please try again later.</source>
        <translation>Não há vídeo para assistir agora. Tente novamente mais tarde.</translation>
    </message>
    <message id="popup.askDeleteStats.title">
        <source>Reset statistics?</source>
        <translation>Zerar as estatísticas?</translation>
    </message>
    <message id="popup.askDeleteStats">
        <source>Your wins and losses will start again from zero. Your badges stay yours.</source>
        <translation>Suas vitórias e derrotas voltarão a zero. Suas insígnias continuam suas.</translation>
    </message>
    <message id="popup.askDeleteStats.confirm">
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message id="popup.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="popup.deletedStats.title">
        <source>Statistics reset</source>
        <translation>Estatísticas zeradas</translation>
    </message>
    <message id="popup.deletedStats">
        <source>Your wins and losses start again from zero. Good luck!</source>
        <translation>Suas vitórias e derrotas recomeçam do zero. Boa sorte!</translation>
    </message>
    <message id="popup.result.win">
        <source>You win!</source>
        <translation>Você venceu!</translation>
    </message>
    <message id="popup.result.lose">
        <source>You lose</source>
        <translation>Você perdeu</translation>
    </message>
    <message id="popup.result.newGame">
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message id="popup.result.doubleCups">
        <source>Double your cups</source>
        <translation>Dobre suas taças</translation>
    </message>
    <message id="popup.result.cupsDoubled">
        <source>Cups doubled!</source>
        <translation>Taças dobradas!</translation>
    </message>
    <message id="popup.result.cancelDefeat">
        <source>Cancel this defeat</source>
        <translation>Cancelar a derrota</translation>
    </message>
    <message id="popup.result.newBadge">
        <source>New badge!</source>
        <translation>Nova insígnia!</translation>
    </message>
    <message id="popup.result.collect">
        <source>Collect</source>
        <translation>Receber</translation>
    </message>
    <message id="popup.result.badgesIntroduction">
        <source>Each win earns cups. Collect them to earn new badges.</source>
        <translation>Cada vitória rende taças. Junte-&#x2060;as para conquistar novas insígnias.</translation>
    </message>
    <message id="popup.cancelDefeat.title">
        <source>Cancel this defeat?</source>
        <translation>Cancelar a derrota?</translation>
    </message>
    <message id="popup.cancelDefeat">
        <source>Watch a video and this defeat leaves your statistics.</source>
        <translation>Assista a um vídeo e esta derrota sai das suas estatísticas.</translation>
    </message>
    <message id="popup.cancelDefeat.done">
        <source>Defeat cancelled!</source>
        <translation>Derrota cancelada!</translation>
    </message>
    <message id="popup.watchVideo">
        <source>Watch a video</source>
        <translation>Assistir a um vídeo</translation>
    </message>
    <message id="popup.noThanks">
        <source>No thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message id="popup.now">
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message id="popup.after">
        <source>After the video</source>
        <translation>Depois do vídeo</translation>
    </message>
    <message id="popup.wins">
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message id="popup.losses">
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message id="popup.games">
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message id="popup.winRate">
        <source>Win rate</source>
        <translation>Taxa de vitória</translation>
    </message>
    <message id="popup.newGame.title">
        <source>Start a new game?</source>
        <translation>Começar nova partida?</translation>
    </message>
    <message id="popup.newGame">
        <source>If you leave this game now, it counts as a defeat, unless you watch a video.</source>
        <translation>Se você sair desta partida agora, ela conta como derrota, a não ser que assista a um vídeo.</translation>
    </message>
    <message id="popup.newGame.keepPlaying">
        <source>Keep playing</source>
        <translation>Continuar jogando</translation>
    </message>
    <message id="popup.newGame.giveUp">
        <source>Give up</source>
        <translation>Desistir</translation>
    </message>
    <message id="popup.newGame.noDefeat">
        <source>New game, no defeat</source>
        <translation>Nova partida sem derrota</translation>
    </message>
    <message id="popup.lettersBag.title">
        <source>Letters in the bag</source>
        <translation>Letras no saco</translation>
    </message>
    <message id="popup.lettersBag.count">
        <source>Letters left: {0}</source>
        <translation>Letras restantes: {0}</translation>
    </message>
    <message id="popup.profile.title">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="popup.profile.avatar">
        <source>Change avatar</source>
        <translation>Trocar avatar</translation>
    </message>
    <message id="popup.profile.reset">
        <source>Reset statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message id="popup.avatars.title">
        <source>Choose your avatar</source>
        <translation>Escolha seu avatar</translation>
    </message>
    <message id="popup.avatars.confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="popup.rate.title">
        <source>Enjoying Pelko?</source>
        <translation>Está gostando do Pelko?</translation>
    </message>
    <message id="popup.rate">
        <source>Tell us with a few stars.</source>
        <translation>Conte para nós com algumas estrelas.</translation>
    </message>
    <message id="popup.rate.confirm">
        <source>Rate</source>
        <translation>Avaliar</translation>
    </message>
    <message id="popup.rate.later">
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message id="popup.suggestTutorial.title">
        <source>Need an idea?</source>
        <translation>Precisa de uma ideia?</translation>
    </message>
    <message id="popup.suggestTutorial">
        <source>The bulb lays a good word from your letters on the board. Try it now!</source>
        <translation>A lâmpada coloca no tabuleiro uma boa palavra com suas letras. Experimente agora!</translation>
    </message>
    <message id="popup.gaugeTutorial.title">
        <source>The word gauge</source>
        <translation>O medidor de palavras</translation>
    </message>
    <message id="popup.gaugeTutorial">
        <source>For the rest of the game, it shows from one to five bars how good your word is before you play it. Try it now!</source>
        <translation>Até o fim da partida, ele mostra com uma a cinco barras o quanto sua palavra é boa antes de você jogá-&#x2060;la. Experimente agora!</translation>
    </message>
    <message id="popup.rewindTutorial.title">
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message id="popup.rewindTutorial">
        <source>Made a mistake? Rewind takes back your last move and the computer’s. Try it now!</source>
        <translation>Errou? Rebobinar desfaz sua última jogada e a do computador. Experimente agora!</translation>
    </message>
    <message id="popup.tapTheButton">
        <source>Tap the button</source>
        <translation>Toque no botão</translation>
    </message>
</context>
</TS>
