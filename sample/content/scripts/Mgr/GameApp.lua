--- The root table. The framework makes one, and calls it at the start, every frame and on the app's events.
GameApp = Class()

function GameApp:StartUp()
    Screens.Show("TitleScreen")
    UILoadingTemp.Clear()

    local pictureFolder = AppConfig.GetConfigByKey("TOUR")
    if pictureFolder ~= "" then require("Tour/Player").Play(require("Tour/Steps"), pictureFolder) end
end

function GameApp:RestartGame()
    require("Net/Server").Close()
    Screens.CloseAll()
end
