--- The row of buttons in the corner. Each names its screen in the template.
GameMenu = Class()

function GameMenu:Open(name)
    Screens.Open(name)
end
